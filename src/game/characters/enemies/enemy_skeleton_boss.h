#pragma once

#include "game/characters/enemies/enemy_skeleton.h"

namespace vorn {

/// A repeating time table of speeds.
class ChangeSpeedInfo : public Component {
    COMPONENT(ChangeSpeedInfo, Component)

    using callbackChangeSpeed = Callback<void(float speed)>;
    struct Info {
        float speed_f = 1.f;  // on the base speed
        float t = 1.f;        // seconds
        FIELDS(speed_f, t)
    };

    std::vector<Info> infoes;  // at least one
    FIELDS(infoes)

    void init(float base_speed, callbackChangeSpeed on_change);
    void change_speed_now();
    void run(float tick);
    /// For good.
    void setMultiplyFactor(float factor);

private:
    callbackChangeSpeed _change_speed_func;
    float _enemy_stanard_speed = 1.f;
    std::size_t _cur_idx = 0;
    float _remain_time = 0.f;
};

/// A skeleton whose speed follows a time table. It has no tricks, and nothing makes it hesitate.
class EnemySkeletonBoss : public EnemySkeleton {
    COMPONENT(EnemySkeletonBoss, EnemySkeleton)

    Ref<ChangeSpeedInfo> speed_info;  // optional
    FIELDS(speed_info)

    void setSpec() override;
    void RageNow(float multiply_f, float max_speed) override;

protected:
    bool run_exclusive_act(float tick) override;
    void run_on_foot(float tick) override;
    void stall() override;
    /// Whether it goes on thinking on its way home.
    virtual bool thinks_while_returning() const { return false; }

private:
    void callback_ChangeSpeed(float speed) { changeSpeed(speed); }
};

}  // namespace vorn
