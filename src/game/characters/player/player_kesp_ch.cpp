/*
 * Turns requests to stand, move, react or die into animator states for the lower body, and passes
 * the matching pose on to the arms when there are any. _ani_state holds what is shown, so a
 * repeated request is refused and may be made every frame. Death hands the rigid bodies from the
 * animator to physics, and resetNow() hands them back. Hit reactions play on their own layer and
 * leave _ani_state alone.
 */
#include "game/characters/player/player_kesp_ch.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace vorn {

REGISTER_COMPONENT(PlayerKespCh)

namespace {

using AniState = PlayerKespCh::AniState;

constexpr int GAIT_LAYER = 0, REACTION_LAYER = 1;

/// Each names both a flag and a state of the lower body's graph.
constexpr std::pair<AniState, std::string_view> GAIT_NAMES[] = {
    {AniState::WalkForward, "Walk"},
    {AniState::WalkBackward, "Walk Backwards"},
    {AniState::WalkRight, "Walk Strafe Right"},
    {AniState::WalkLeft, "Walk Strafe Left"},
    {AniState::RunForward, "Run"},
    {AniState::RunBackward, "Run Backwards"},
    {AniState::RunRight, "Run Strafe Right"},
    {AniState::RunLeft, "Run Strafe Left"},
};

}  // namespace

void PlayerKespCh::init(const KespArmParts::callbackShot& on_shot) {
    _arr_rigidbody = object().get_all_in_children<RigidBody>(Search::include_inactive);
    assemble(on_shot);
    resetNow();
    setToIdle();
}

void PlayerKespCh::resetNow() {
    setSpineRot({});
    setPelvisRot({});
    _remain_after_shot = -1.f;
    setRagdoll(false);
    Animator& animator = *lowbody->ani;
    animator.set_enabled(true);
    animator.set_layer_weight(GAIT_LAYER, 1.f);
    animator.set_layer_weight(REACTION_LAYER, 0.f);
    if (arm) arm->resetNow();
    // With None here, the next setToIdle() is not refused and really starts the idle state.
    _ani_state = AniState::None;
}

void PlayerKespCh::setRagdoll(bool is_enable) {
    for (const Ref<RigidBody> body : _arr_rigidbody) {
        // A kinematic body follows the animation; a free one falls and collides.
        body->is_kinematic = !is_enable;
        body->detect_collisions = is_enable;
        body->object().set_layer(_visual_layer);
    }
}

bool PlayerKespCh::setToIdle() {
    if (_ani_state == AniState::Idle) return false;
    _ani_state = AniState::Idle;
    update_gait_flags();
    lowbody->ani->play("Idle", GAIT_LAYER);
    if (arm) arm->setToIdle();
    return true;
}

bool PlayerKespCh::setToDie() {
    if (_ani_state == AniState::Die) return false;
    _ani_state = AniState::Die;
    // The animator stops first, or it would keep posing the bones that physics is about to move.
    lowbody->ani->set_enabled(false);
    if (arm) arm->setToDie();
    setRagdoll(true);
    return true;
}

bool PlayerKespCh::set_gait(AniState gait, float speed, bool now) {
    if (_ani_state == gait) return false;
    _ani_state = gait;
    update_gait_flags();
    // Without `now` only the flags change, and the switch is left to the animator's graph; its
    // speed stays as it was.
    if (now) {
        lowbody->ani->speed = speed;
        // The result is used unchecked, so each gait passed in needs an entry in GAIT_NAMES.
        lowbody->ani->play(std::ranges::find(GAIT_NAMES, gait, &std::pair<AniState, std::string_view>::first)->second,
                           GAIT_LAYER);
    }
    if (arm && IsAlreadyWalking()) arm->setToWalk();
    if (arm && IsAlreadyRunning() && is_enable_arm_wall_run()) arm->setToRun();
    return true;
}

void PlayerKespCh::update_gait_flags() {
    // Idle and Die are not in the table, so for them every flag is lowered.
    for (const auto& [gait, name] : GAIT_NAMES) lowbody->ani->set_bool(name, gait == _ani_state);
}

void PlayerKespCh::show_hit(std::string_view state) {
    lowbody->ani->set_layer_weight(REACTION_LAYER, 1.f);
    lowbody->ani->play(state, REACTION_LAYER);
}

}  // namespace vorn
