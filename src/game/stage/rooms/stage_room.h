#pragma once

#include "game/prelude.h"

namespace vorn {

class StagePosition;
class VornADVManager;
class VoxelField;

/// What an area mission adds to a block: the goal, its gate and the events that open it.
class AREA_INFO : public Component {
    COMPONENT(AREA_INFO, Component)

    std::vector<Ref<Object>> mission_objs;  // the low and the high corner of the goal
    Ref<VornADVManager> adv_manager_template;
    FIELDS(mission_objs, adv_manager_template)

    void check_content(ContentCheck& check) const override;
};

/// The furnishing of a room.
class StageBlock : public Component {
    COMPONENT(StageBlock, Component)

    Ref<AREA_INFO> mission_area_template;  // for the two area missions
    Ref<Object> mission_others_template;   // for every other
    std::vector<Ref<StagePosition>> arr_pos_info;
    FIELDS(mission_area_template, mission_others_template, arr_pos_info)

    Ref<StagePosition> GetRandomStagePosition() const;
};

/// The floor and walls of a random room.
class StageRoom : public Component {
    COMPONENT(StageRoom, Component)

    struct STAGE_BLOCK_INFO {
        int dice = 1;
        Ref<StageBlock> block_template;
        FIELDS(dice, block_template)
    };

    Ref<VoxelField> field_template;
    Ref<BoxCollider> box_collider;
    std::vector<STAGE_BLOCK_INFO> arr_block_info;
    FIELDS(field_template, box_collider, arr_block_info)

    /// Makes one of the blocks, picked by weight.
    Ref<StageBlock> createRandomBlock();
};

}  // namespace vorn
