#pragma once

#include "game/characters/player/kesp_body.h"

namespace vorn {

/// The player's body: its gaits, hit reactions and ragdoll.
class PlayerKespCh : public KespBody {
    COMPONENT(PlayerKespCh, KespBody)

    ENUM(AniState, None, Idle, Die, WalkForward, WalkBackward, WalkRight, WalkLeft, RunForward, RunBackward, RunRight,
         RunLeft);

    void init(const KespArmParts::callbackShot& on_shot);
    void resetNow();
    void setRagdoll(bool is_enable);

    // Each is false when the body shows that already. `now` plays the gait at once, at that speed.
    bool setToIdle();
    bool setToDie();
    bool setToWalk(float speed, bool now) { return set_gait(AniState::WalkForward, speed, now); }
    bool setToWalkBack(float speed, bool now) { return set_gait(AniState::WalkBackward, speed, now); }
    bool setToWalkLeft(float speed, bool now) { return set_gait(AniState::WalkLeft, speed, now); }
    bool setToWalkRight(float speed, bool now) { return set_gait(AniState::WalkRight, speed, now); }
    bool setToRun(float speed, bool now) { return set_gait(AniState::RunForward, speed, now); }
    bool setToRunBack(float speed, bool now) { return set_gait(AniState::RunBackward, speed, now); }
    bool setToRunLeft(float speed, bool now) { return set_gait(AniState::RunLeft, speed, now); }
    bool setToRunRight(float speed, bool now) { return set_gait(AniState::RunRight, speed, now); }

    AniState ani_state() const { return _ani_state; }
    bool IsAlreadyMoving() const { return _ani_state >= AniState::WalkForward; }
    bool IsAlreadyRunning() const { return _ani_state >= AniState::RunForward; }
    bool IsAlreadyWalking() const { return IsAlreadyMoving() && !IsAlreadyRunning(); }

    void setAttackedSmall() { show_hit("Atd_S"); }
    void setAttackedMid() { show_hit("Atd_M"); }
    void setAttackedLarge() { show_hit("Atd_L"); }

private:
    bool set_gait(AniState gait, float speed, bool now);
    /// Raises the flag of the present gait, and lowers the others.
    void update_gait_flags();
    void show_hit(std::string_view state);

    std::vector<Ref<RigidBody>> _arr_rigidbody;
    AniState _ani_state = AniState::None;
    FIELDS(_arr_rigidbody)
};

}  // namespace vorn
