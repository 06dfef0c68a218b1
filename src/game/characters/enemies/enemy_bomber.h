#pragma once

#include "game/characters/enemies/enemy.h"

namespace vorn {

class EnemySkeletonAni;

/// The fuse of a carried bomb, whose model pulses while it burns.
class TimeBomb : public Component {
    COMPONENT(TimeBomb, Component)

    ENUM(ACT, None, Run);
    static constexpr float BOOM_SCALING_FACTOR = .1f;

    void setReadyBoom(float boom_time);
    /// True in the frame in which the fuse ends.
    bool runReadyBoom(float tick);

private:
    Ref<Object> _go_vx;  // the model, of scale 1
    Ticker _ticker;
    float _vib_count = 1.f;  // pulses over the whole fuse
    ACT _act = ACT::None;
    FIELDS(_go_vx)
};

/// A skeleton that runs up to the player and lights its bomb. Only killing it stops the fuse.
class EnemyBomber : public Enemy {
    COMPONENT(EnemyBomber, Enemy)

    struct BOOM_INFO {
        float attack_range_world = -1.f;  // within which it lights the fuse
        float BOOM_TIME = 3.f;
        float SPLASH_RADIUS = 1.f;  // world units
        Ref<TimeBomb> time_boom;
        FIELDS(attack_range_world, BOOM_TIME, SPLASH_RADIUS, time_boom)
    };

    Ref<EnemySkeletonAni> ani_ctrl;
    BOOM_INFO _boom_info;
    FIELDS(ani_ctrl, _boom_info)

    void init() override;
    bool fireNow(int fire_idx) override;
    /// Never once the fuse may be lit.
    bool IsEnableToGoUnderEarth() const override { return _zi_act == ZI_ACT::PURSUIT; }
    static float getRealPursuitRange(const BOOM_INFO& info) { return info.attack_range_world; }
    bool is_running_animation(float& running_ani_speed) const;

private:
    void show_idle(bool immediately) override;
    bool show_gait() override;
    void show_hurt(float normal_damage) override;
    void show_death(int die_type) override;
    void run_on_foot(float tick) override;
    void runAttack() override;
    void boomNow();
};

}  // namespace vorn
