#pragma once

#include "game/combat/buildings/destructible_bd.h"
#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

class DIE_TO_PARTICLE;
class JustShotInfo;

/// What all turrets share: a weapon, a target, turning, and a death in which they break apart and sink.
class TurretBD : public DestructibleBD {
    COMPONENT(TurretBD, DestructibleBD)

    Ref<JustShotInfo> shot_info;
    float body_rot_speed = 1.f;  // radians a second; 0 does not turn gradually
    float destroy_y = -1.f;      // the world height below which the sinking remains go
    float settle_attack_f = 1.f;
    Ref<DIE_TO_PARTICLE> die_to_particle;
    FIELDS(shot_info, body_rot_speed, destroy_y, settle_attack_f, die_to_particle)

    bool isEnableTargetting() const override;
    /// A negative distance asks for the weapon's range.
    void setSeeRange(float distance) override;
    void init(int uid, Ref<VoxelField> field) override;
    bool run(float tick) override;
    void setSpec() override;

    virtual bool is_die() const = 0;
    void setAITarget(Ref<GunGo> target) { _main_target = target; }
    float getPower() const { return _apply_attack; }
    bool isInsideAttackRangeXZ(Ref<GunGo> go) const;

protected:
    static constexpr float SAME_ANGEL_THRESHOLD = 1.f;  // degrees at which a turn counts as complete
    /// Speeds and ranges below it count as not set.
    static constexpr float negligible = .001f;

    /// Aims at the player and takes its numbers from the level.
    void join_stage();
    void run_unless_paused();
    void break_apart();

    /// Turns a part toward `_last_target_forward`; true once it points there.
    bool turn(Object& part, float max_radians) const;
    /// One swing from -1 to 1 that dies down over the ticker's run.
    float damped_swing() const;
    /// The angle of an eased move over the ticker's run.
    float eased(float from, float to) const { return from + (to - from) * _ticker.sin_f; }
    float field_scale() const;

    Ticker _ticker;
    Ref<GunGo> _main_target;
    Vec3 _last_target_coord;
    Vec3 _last_target_forward;

private:
    /// One step of the state machine.
    virtual void act_for(float tick) = 0;
    virtual void setGoingDie() = 0;
    virtual void setGoDirty() = 0;

    float _apply_attack = 0.f;
};

}  // namespace vorn
