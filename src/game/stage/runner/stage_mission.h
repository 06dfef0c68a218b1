#pragma once

#include "game/prelude.h"

namespace vorn {

class FieldItem;

/// What a stage asks of the player, with its clock. The player's death fails every kind.
struct StageMission {
    ENUM(TYPE, NONE = 0, KILL_EM_ALL = 1, KILL_EM_ALL_IN_TIME = 2, ALIVE = 3, IN_AREA_2D = 4, IN_AREA_2D_IN_TIME = 5,
         ADVCB_CALLBACK = 6, COLLECT = 7);
    ENUM(STATE, DONOT_RUN = 0, RUN = 1, FAIL = 2, SUCCESS = 3);

    TYPE mission_type = TYPE::NONE;
    float mission_time = -1.f;  // seconds
    /// Kill missions: what must be destroyed. Area missions: the low and the high corner of the goal.
    std::vector<Ref<Object>> mission_objs;
    FIELDS(mission_type, mission_time, mission_objs)

    bool is_area_mission() const {
        return mission_type == TYPE::IN_AREA_2D || mission_type == TYPE::IN_AREA_2D_IN_TIME;
    }
    float remain_tick() const { return _remain_tick; }

    void init();
    STATE runMission(float tick);
    bool checkInArea2D(Vec3 local_position) const;
    /// Also points the display's arrow at the first object that still stands.
    bool checkKillEmAll() const;

private:
    /// False once the time is up.
    bool runClock(float tick);
    bool isGoalReached() const;

    float _remain_tick = 0.f;
};

/// The one item, usually a key, that falls when a condition is first met at a kill or a break.
struct StageFinalDropper {
    ENUM(DROP_TYPE, NONE = 0, ZOMBIE_DROP = 1, ZEN_DROP = 2, BOX_DROP = 3, ZB_ZEN_DROP = 4,
         ZOMBIE_DEATH_COUNT_DROP = 5);

    bool already_final_dropped = false;
    DROP_TYPE drop_type = DROP_TYPE::NONE;
    Ref<FieldItem> drop_item;
    int death_num = -1;  // deaths still needed for ZOMBIE_DEATH_COUNT_DROP
    FIELDS(drop_type, drop_item, death_num)
};

}  // namespace vorn
