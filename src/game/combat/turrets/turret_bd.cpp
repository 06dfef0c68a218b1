/*
 * Holds the turret behaviour that does not depend on the kind of turret: running the weapon, range
 * checks, turning parts and dying. Each step advances the weapon and then the subclass's state
 * machine through act_for. Subclasses keep their own state, and the base changes it only through
 * setGoingDie and setGoDirty.
 */
#include "game/combat/turrets/turret_bd.h"

#include "game/ai/ground.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/weapons/just_shot_info.h"
#include "game/effects/debris/die_to_particle.h"
#include "game/foundation/hub/game_control.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(TurretBD)

bool TurretBD::isEnableTargetting() const { return hostile() != HOSTILE::UNKNOWN && !is_die(); }

void TurretBD::setSeeRange(float distance) {
    if (distance >= 0.f) {
        _see_range_world = distance;
    } else if (shot_info->distance() > negligible) {
        // A weapon without a range leaves the see range as it was.
        _see_range_world = shot_info->distance() * field_scale();
    }
}

void TurretBD::init(int uid, Ref<VoxelField> field) {
    firstInit(uid, field);
    shot_info->init();
    shot_info->reset();
    setSeeRange(-1.f);
}

bool TurretBD::run(float tick) {
    // Runs before the states, so they see the weapon as it stands in this step.
    shot_info->run(tick);
    act_for(tick);
    return true;
}

void TurretBD::setSpec() {
    DestructibleBD::setSpec();
    _apply_attack = stage_level_info->GetAttack() * settle_attack_f;
}

bool TurretBD::isInsideAttackRangeXZ(Ref<GunGo> go) const {
    const float distance = ground_distance(object().position(), go->object().position());
    return distance <= shot_info->distance() * field_scale() && distance >= shot_info->near_distance() * field_scale();
}

void TurretBD::join_stage() {
    _main_target = VornRunner::Instance()->player_inst;
    prepare_hit_flash();
    die_to_particle->init();
    setSpec();
}

void TurretBD::run_unless_paused() {
    if (!GameControl::pause_in_game) run(GameControl::frame_tick);
}

void TurretBD::break_apart() {
    // Set before the break-up starts, because its callback moves the state on to GO_DIRTY; set
    // afterwards, this could undo that and the remains would never sink.
    setGoingDie();
    die_to_particle->setProgressDieJustDrop(0.f, {this, &TurretBD::setGoDirty});
    death_ai();
}

bool TurretBD::turn(Object& part, float max_radians) const {
    // At 1 radian a second and steps of .02 seconds, each call turns about 1.15 degrees, so a
    // quarter turn takes 78 calls to come within the last degree.
    const Vec3 forward = rotate_towards(part.forward(), _last_target_forward, max_radians);
    part.set_forward(forward);
    return angle_between(forward, _last_target_forward) < SAME_ANGEL_THRESHOLD;
}

// Zero at the start, .75 at a quarter, 0 at half, -.25 at three quarters and 0 at the end, so a
// move built on it starts and ends at its centre.
float TurretBD::damped_swing() const { return std::sin(2.f * pi * _ticker.f) * (1.f - _ticker.f); }

// Reads x alone, so it counts on a field scaled evenly.
float TurretBD::field_scale() const { return _field->object().world_scale().x; }

}  // namespace vorn
