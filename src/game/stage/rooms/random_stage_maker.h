#pragma once

#include "game/prelude.h"
#include "game/stage/runner/stage_mission.h"

namespace vorn {

class RoomGeneratorFormat;
class StageRoom;
class TombGen;

/// The mission and the limits of a random room. A limit that is not positive is none.
class STAGE_MAKER_INFO : public Component {
    COMPONENT(STAGE_MAKER_INFO, Component)

    StageMission::TYPE mission_type = StageMission::TYPE::NONE;
    float mission_time = -1.f;
    StageFinalDropper final_dropper;  // only its type and its item count
    int MAX_ENEMYS = -1;
    int MAX_BOX = -1;
    float OUTRAGE_TICK = -1.f;
    FIELDS(mission_type, mission_time, final_dropper, MAX_ENEMYS, MAX_BOX, OUTRAGE_TICK)
};

/// The rooms among which one sub-stage chooses.
class RandomStageMaker : public Component {
    COMPONENT(RandomStageMaker, Component)

    static constexpr const char* scene_name = "random_stage_00";

    struct STAGE_ROOM_INFO {
        Ref<STAGE_MAKER_INFO> sm_info;
        int dice = 1;
        Ref<StageRoom> room_template;
        // Both lie inside the maker, so that each copy of it has its own.
        Ref<RoomGeneratorFormat> enemy_gen_template;
        Ref<TombGen> tomb_gen;
        FIELDS(sm_info, dice, room_template, enemy_gen_template, tomb_gen)
    };

    bool is_always_exe = false;  // no themed stage may replace it
    std::vector<STAGE_ROOM_INFO> arr_room_info;
    FIELDS(is_always_exe, arr_room_info)

    /// Picks a room by weight, avoiding the given one where there is another. -1 when no room has any weight.
    int GetIndexRandomRoomInfo(int except_room_info_idx);
    /// Removes the generators of the rooms that were not picked.
    void Destory_Except(Ref<RoomGeneratorFormat> enemy_gen, Ref<TombGen> tomb_gen);
};

}  // namespace vorn
