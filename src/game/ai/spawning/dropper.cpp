/*
 * Carries a cargo down a narrowing spiral, hovers for a while, then drops it and destroys itself.
 * SetStuff arms it, and on_update advances first the descent and then the wait, standing still
 * while the game is paused. One timer serves both phases, counting up during the descent and down
 * during the wait.
 */
#include "game/ai/spawning/dropper.h"

#include "engine/physics/rigid_body.h"
#include "game/combat/range_ring.h"
#include "game/effects/tweens/scaling.h"
#include "game/foundation/hub/game_control.h"

namespace vorn {

REGISTER_COMPONENT(Dropper)

void Dropper::SetStuff(Vec3 spot, Ref<RigidBody> cargo, float ring_radius) {
    constexpr Vec3 hanging{0.f, -.3f, 0.f};
    _sutff_inst = cargo;
    // Kinematic, so that gravity does not pull the box off the carrier while it hangs there.
    cargo->is_kinematic = true;
    cargo->object().set_parent(object());
    cargo->object().set_local_position(hanging);
    cargo->object().set_active(true);

    _start_pos = spot;
    _cur_time = 0.f;
    moveDown(1.f);
    startSwing();
    object().set_active(true);
    _inst_target_range = show_range_ring(target_range_template, flattened(spot), ring_radius);
    _act = ACT::MoveDown;
}

void Dropper::on_update() {
    if (GameControl::pause_in_game) return;
    if (_act == ACT::MoveDown) {
        descend(Time::delta());
    } else if (_act == ACT::WaitRelease) {
        _cur_time -= Time::delta();
        if (_cur_time <= 0.f) release();
    }
}

void Dropper::descend(float delta_time) {
    _cur_time += delta_time;
    if (_cur_time < life_time) {
        moveDown(1.f - _cur_time / life_time);
    } else {
        moveDown(0.f);
        _act = ACT::WaitRelease;
        _cur_time = stay_time;
    }
    runSwing(delta_time);
}

void Dropper::moveDown(float f) {
    // With the default fields, halfway down (f = 0.5) the carrier has 1.5 turns left, at radius
    // 0.6 and height 2.5.
    const float angle = num_of_rotations * 2.f * pi * f;
    const float radius = max_radius * f;
    object().set_position({_start_pos.x + std::sin(angle) * radius, min_height + (max_height - min_height) * f,
                           _start_pos.z + std::cos(angle) * radius});
}

void Dropper::startSwing() {
    constexpr float first_swing_degrees = 12.f;
    // Each new swing is weaker than the last: 12 degrees, then 6, then 4.
    _swing_angle =
        normalized(flattened(ShowRng::in_unit_sphere())) * (first_swing_degrees / static_cast<float>(++_swing_count));
    _swing_total_time = ShowRng::real(1.2f, 1.5f);
    _cur_swing_time = 0.f;
}

void Dropper::runSwing(float delta_time) {
    _cur_swing_time += delta_time;
    // The direction changes only after a full period, when the sine is back near zero, so the
    // swing does not jerk.
    if (_cur_swing_time >= _swing_total_time) startSwing();
    pivot_swing->set_local_euler(_swing_angle * std::sin(2.f * pi * _cur_swing_time / _swing_total_time));
}

void Dropper::release() {
    // The box has to leave before destroy, while it is still a child of the carrier.
    if (_sutff_inst) {
        _sutff_inst->is_kinematic = false;
        _sutff_inst->object().set_parent(nullptr);
    }
    dismiss_range_ring(_inst_target_range, .1f);
    destroy(object());
}

}  // namespace vorn
