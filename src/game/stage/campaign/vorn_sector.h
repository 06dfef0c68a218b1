#pragma once

#include "game/prelude.h"
#include "game/stage/campaign/sector_kind.h"

namespace vorn {

class RandomStageMaker;
class StageClearRewardInfo;

/// An ordered list of stages: a part of the campaign, a dungeon or a set of themed stages.
class VornSector : public Component {
    COMPONENT(VornSector, Component)

    using KIND = SectorKind;

    struct STAGE_INFO {
        std::string str_uid;  // stored in the player's progress: unique in the sector, without commas, never changed
        SceneName scene_name;
        int show_level = -1;  // below 0 the start pop shows the title instead
        TextTag tag_title;
        bool is_rating_pop = false;
        std::vector<Ref<RandomStageMaker>> sub_stage_info;  // the rooms played before the stage's own scene
        Ref<StageClearRewardInfo> sub_stage_reward;
        FIELDS(str_uid, scene_name, show_level, tag_title, is_rating_pop, sub_stage_info, sub_stage_reward)

        Ref<RandomStageMaker> GetSubStage(int idx) const;
    };

    KIND sector_kind = KIND::UNKNOWN;
    std::vector<STAGE_INFO> stage_arr;
    FIELDS(sector_kind, stage_arr)

    int stage_count() const { return static_cast<int>(stage_arr.size()); }
    /// Null outside the list.
    const STAGE_INFO* stage(int index) const;
};

}  // namespace vorn
