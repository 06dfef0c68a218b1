#pragma once

#include "game/characters/enemies/armed_enemy.h"

namespace vorn {

class EnemySkeletonAni;
class HeadCasingGen;
class NinjaPointAI;
class OvixAniCtrl;
class ShieldPointAI;
class SpeedPointAI;
class TakeBreakAI;
class VornAIControler;

/// An undead warrior, archer or mage. Optional components on its object give it its tricks.
class EnemySkeleton : public ArmedEnemy {
    COMPONENT(EnemySkeleton, ArmedEnemy)

    ENUM(MoveState, Walk, Run, CannotMove);

    Ref<EnemySkeletonAni> ani_ctrl;
    // All of these are optional.
    Ref<TakeBreakAI> takebreak_when_pursuit_ai;
    Ref<VornAIControler> ai_controler;  // takes the place of the built-in pursuit and attack
    Ref<HeadCasingGen> head_casing;
    Ref<NinjaPointAI> ninja_point_AI;
    Ref<SpeedPointAI> speed_point_AI;
    Ref<ShieldPointAI> shield_point_AI;
    FIELDS(ani_ctrl, takebreak_when_pursuit_ai, ai_controler, head_casing, ninja_point_AI, speed_point_AI,
           shield_point_AI)

    void init() override;
    bool fireNow(int fire_idx) override;
    bool isShieldUp() const override;
    bool isEnableTargetting() const override;
    void setPursuit() override;

    /// Drops from a chariot that has died, and runs by itself from then on.
    bool GetOff();
    void SetPatrolMovePositions(const std::vector<Vec3>& positions);
    /// Jumps to a free place at that distance from the target; false when there is none.
    bool MoveToNearTargetDirectly(float radius);
    bool IsStandOnInvalidGrid() const;

    /// The gait for the present speed, and the speed at which to play it.
    MoveState getMovingState(float& moving_ani_speed) const;
    void changeSpeed(float speed);
    /// With a time above 0, it is out of breath after moving for that long.
    void changeSpeed(float speed, float forced_stop_time);

protected:
    void init_body() override;
    void show_idle(bool immediately) override;
    bool show_gait() override;
    void show_hurt(float normal_damage) override;
    void show_death(int die_type) override;
    bool run_exclusive_act(float tick) override;
    void run_on_foot(float tick) override;
    void react_to_hurt() override;
    void after_launch(Bullet& bullet) override;
    void callbackCrashedTarget(Ref<GunCh> victim, Vec3 daze_point, Vec3 daze_direction,
                               Vec3 attacker_position) override;
    /// The speed has changed to nothing in mid-stride.
    virtual void stall() { stand_still(); }
    void stand_still();

private:
    /// True when the step ended the frame.
    bool run_moving(float tick);
    void run_point_behaviours(float tick);
    void run_getting_off(float tick);
    /// True when the head has just come off and stopped it.
    bool react_with_head();
    bool IsEnableToSpeedUp();
    bool setNinja();

    void start_attack_animation();
    void callbackAniPoint(Ref<OvixAniCtrl> controller, int attack_kind, int remain_num);
    bool finish_round(int remain_num);

    // What the steps of a behaviour controller ask of it.
    void settingAllAI();
    bool callbackIsReadyAttack() const;
    /// As the attack's own test, but a sword's reach is measured from where the target stands in the world.
    bool callbackIsTargetInRange() const;
    void callbackAttackNow(Callback<void()> on_finished);
    void callbackAttackAniPoint(Ref<OvixAniCtrl> controller, int attack_kind, int remain_num);
    void callbackAttackAniFinished(int remain_num);
    void callbackStayNow();
    bool callbackMoveNow(Vec3 position, ArrivalHook on_arrival);

    Vec3 _cur_velocity;  // of the fall from a chariot
    bool _valid_force_stop = false;
    float _remain_until_forcely_stop = 0.f;
    Callback<void()> _attack_finished_func;
};

}  // namespace vorn
