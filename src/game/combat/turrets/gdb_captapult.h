#pragma once

#include "game/combat/turrets/siege_turret.h"
#include "game/prelude.h"

namespace vorn {

/// A catapult that turns as a whole and throws with a swinging arm. One throw lasts as long as the shot interval.
class GDBCaptapult : public SiegeTurret {
    COMPONENT(GDBCaptapult, SiegeTurret)

    ENUM(ACT, IDLE, ROT_BODY_TO_TARGET, SHOW_FLOOR_CIRCLE, PULL_ARM, SHOOT_READY, PUSH_ARM, AFTER_SHOOTED, GOING_DIE,
         GO_DIRTY);

    /// Angles about the arm's x axis, and the nominal seconds of each move.
    struct ArmRotInfo {
        Ref<Object> go_arm;  // optional
        float pull_rot = 0.f;
        float pull_run_tick = 1.f;
        float push_rot = 90.f;
        float push_run_tick = .3f;
        float push_after_rot = 30.f;
        float push_after_run_tick = 1.f;
        float idle_rot = 90.f;
        Ref<Object> shot_pivot;
        FIELDS(go_arm, pull_rot, pull_run_tick, push_rot, push_run_tick, push_after_rot, push_after_run_tick, idle_rot,
               shot_pivot)

        float getTotalTimeToAttack() const { return pull_run_tick + push_run_tick + push_after_run_tick; }
    };

    ArmRotInfo arm_info;
    FIELDS(arm_info)

    void init(int uid, Ref<VoxelField> field) override;
    void check_content(ContentCheck& check) const override;
    bool fireNow(int fire_idx) override;
    bool is_die() const override { return _act == ACT::GOING_DIE || _act == ACT::GO_DIRTY; }
    void showTargetOnFloor() override;
    /// Throws a stone that does no harm.
    virtual bool fireCatapult() { return static_cast<bool>(throw_stone(nullptr, nullptr)); }

    ACT act() const { return _act; }

protected:
    Ref<Bullet> throw_stone(Ref<GunGo> target, Ref<ProjectorScaling> ring);

private:
    void act_for(float tick) override;
    void setGoingDie() override { _act = ACT::GOING_DIE; }
    void setGoDirty() override { _act = ACT::GO_DIRTY; }
    void setGoIDLE();
    void setRotBodyToTarget();
    void setToPullArm();
    void pull_arm(float tick);
    void shotNow();
    void push_arm(float tick);
    void pushAfterNow();
    void swing_out(float tick);
    void start_arm_move(ACT act, float nominal_seconds);
    void set_arm(float angle);

    ACT _act = ACT::IDLE;
    float _attack_ani_speed = 1.f;
};

}  // namespace vorn
