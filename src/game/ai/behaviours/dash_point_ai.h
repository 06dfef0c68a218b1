#pragma once

#include "game/ai/behaviours/vorn_point_ai.h"
#include "game/prelude.h"

namespace vorn {

class GroundSweep;

/// A charge in a straight line, after a wind-up. The owner deals the damage.
class DashPointAI : public VornPointAI {
    COMPONENT(DashPointAI, VornPointAI)

    ENUM(ACT, NOT_ACTIVE, READY, DASH, DAZE);

    using delegateCrashedTarget = Callback<void(Ref<GunCh> target, Vec3 daze_point, Vec3 daze_dir, Vec3 attacker_pos)>;

    float DASH_TERM = 3.f;       // seconds that the owner waits between two dashes
    float body_rot_speed = 3.f;  // radians a second during the wind-up
    float ready_time = 1.f;
    float dash_time = .12f;
    float DASH_DAMAGE_FACTOR = 3.f;
    float full_damage_distance = 1.f;
    float dash_distance = 2.5f;
    float fainting_time = 0.f;   // of the target
    float self_daze_time = .1f;  // after a hit or a wall
    FIELDS(DASH_TERM, body_rot_speed, ready_time, dash_time, DASH_DAMAGE_FACTOR, full_damage_distance, dash_distance,
           fainting_time, self_daze_time)

    STYLE style() const override { return STYLE::Dash; }
    ACT act() const { return _act; }

    bool IsEnableToDash(Ref<GunCh> self, Ref<GunCh> target) const;
    void StartNow(Ref<GunCh> self, Ref<GunCh> target, delegateCrashedTarget on_hit);
    /// True while no dash is under way.
    bool Run(float delta_time);
    void DoReset() { _act = ACT::NOT_ACTIVE; }

private:
    void enter(ACT act, float seconds);
    void wind_up(float delta_time);
    void start_dash();
    void dash(float delta_time);
    std::optional<Vec3> hit_on_target(const GroundSweep& sweep) const;

    ACT _act = ACT::NOT_ACTIVE;
    Ref<GunCh> _self_ch;
    Ref<GunCh> _target_ch;
    delegateCrashedTarget _callback_crashed_target;
    Vec3 _start_pos;
    Vec3 _dir;
};

}  // namespace vorn
