#pragma once

#include "game/prelude.h"
#include "game/stage/battle/gun_event.h"

namespace vorn {

/// A rush of enemies, made on the line between two tiles of the stage's map and handed to the event's owner.
class BattleEvent : public GunEvent {
    COMPONENT(BattleEvent, GunEvent)

    ENUM(CREATE_TYPE, MOMENT, LONG_TIME);
    /// What the number of enemies follows: nothing, a factor of the owner's, or the number of earlier runs.
    ENUM(MOB_COUNT_LINKAGE, NO, PEOPLES, TIMES);
    using callbackCreateBattleEnemy = Callback<void(const std::vector<Ref<Object>>& made)>;
    using callbackGetMobCountFactor = Callback<float(MOB_COUNT_LINKAGE)>;

    int sx_map_idx = 0, sz_map_idx = 0;
    int ex_map_idx = 0, ez_map_idx = 0;
    Ref<Object> go_create_templates;

    TYPE type() const override { return TYPE::BATTLE; }
    CREATE_TYPE create_type() const { return _create_type; }
    MOB_COUNT_LINKAGE mob_linkage() const { return _mob_linkage; }
    void setCreateEnemyCallback(callbackCreateBattleEnemy callback) {
        _callback_create_battle_enemy = std::move(callback);
    }
    void setCreateEnemyLinkageCallback(callbackGetMobCountFactor callback) {
        _callback_get_mob_count_factor = std::move(callback);
    }

protected:
    /// False when nothing was made.
    bool makeNow(int count) const;
    /// The owner's factor, stretched so that `least` is 0 and 1 stays 1; nothing below `least`.
    std::optional<float> peoples_factor(float least, float without_owner) const;

    callbackCreateBattleEnemy _callback_create_battle_enemy;
    CREATE_TYPE _create_type = CREATE_TYPE::MOMENT;  // a period keeps stepping those made over a time

private:
    MOB_COUNT_LINKAGE _mob_linkage = MOB_COUNT_LINKAGE::NO;
    FIELDS(sx_map_idx, sz_map_idx, ex_map_idx, ez_map_idx, go_create_templates, _create_type, _mob_linkage)

    callbackGetMobCountFactor _callback_get_mob_count_factor;
};

/// In equal waves. A single wave comes at once; of several, the first comes one interval after the event fires.
class BattleEventLong : public BattleEvent {
    COMPONENT(BattleEventLong, BattleEvent)

    ENUM(ACT, NONE, RUN, FINISHED);

    struct NoramlRush {
        int create_one_time = 0;
        int times_count = 0;
        FIELDS(create_one_time, times_count)
    };
    struct PeoplesRush {
        int create_min = 0;
        int create_max = 0;
        int times_count = 0;
        float create_min_factor = 0.f;
        FIELDS(create_min, create_max, times_count, create_min_factor)
    };
    struct TimesRush {
        int times_count_one_period = 0;
        int default_create_one_period = 0;
        float increase_f_per_period = 0.f;
        int limited_run_count = 0;  // above 0: the growth ends with that run
        FIELDS(times_count_one_period, default_create_one_period, increase_f_per_period, limited_run_count)
    };

    float total_run_tick = 0.f;  // seconds from the first wave to the last
    NoramlRush normal_rush_info;
    PeoplesRush peoples_rush_info;
    TimesRush times_rush_info;
    FIELDS(total_run_tick, normal_rush_info, peoples_rush_info, times_rush_info)

    BattleEventLong() { _create_type = CREATE_TYPE::LONG_TIME; }
    bool executeNow() override;
    bool run(float seconds) override;

private:
    struct Rush {
        int wave_size = 0;
        int total = 0;  // 0 or less: no rush
    };

    Rush plan_rush(int earlier_runs) const;
    Rush plan_by_peoples() const;
    Rush plan_by_times(int earlier_runs) const;
    float wave_interval() const { return total_run_tick / static_cast<float>(_create_times - 1); }

    ACT _act = ACT::NONE;
    int _create_times = 0;
    int _create_runed_times = 0;
    int _one_time_create_count = 0;
    int _total_max_create_count = 0;
    float _create_run_tick = 0.f;
};

/// All at once.
class BattleEventMoment : public BattleEvent {
    COMPONENT(BattleEventMoment, BattleEvent)

    struct NormalMoment {
        int create_min = 0;
        int create_max = 0;  // never reached
        FIELDS(create_min, create_max)
    };
    struct PeopelsMoment {
        int create_min = 0;
        int create_max = 0;
        float create_min_factor = 0.f;
        FIELDS(create_min, create_max, create_min_factor)
    };
    struct TimesMoment {
        int default_create_one_period = 0;
        float increase_f_per_period = 0.f;
        int max_create = 0;
        FIELDS(default_create_one_period, increase_f_per_period, max_create)
    };

    NormalMoment normal_moment_info;
    PeopelsMoment peoples_moment_info;
    TimesMoment times_moment_info;
    FIELDS(normal_moment_info, peoples_moment_info, times_moment_info)

    /// When it comes to no enemies, the owner is handed an empty list.
    bool executeNow() override;
    bool run(float) override { return false; }

private:
    int enemy_count(int earlier_runs) const;
};

}  // namespace vorn
