/*
 * Picks the random parts of a room: a block by its dice, and one of a block's layouts with no
 * weighting. Both picks can come back empty, so callers have to check.
 */
#include "game/stage/rooms/stage_room.h"

#include "engine/physics/collider.h"
#include "engine/scene/content_check.h"
#include "game/foundation/util/array_util.h"
#include "game/stage/events/vorn_adv_manager.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/rooms/draw_by_dice.h"
#include "game/stage/rooms/stage_position.h"

namespace vorn {

REGISTER_COMPONENT(AREA_INFO)

void AREA_INFO::check_content(ContentCheck& check) const { check.at_least(mission_objs, 2, "mission_objs"); }
REGISTER_COMPONENT(StageBlock)
REGISTER_COMPONENT(StageRoom)

Ref<StagePosition> StageBlock::GetRandomStagePosition() const {
    return arr_pos_info.empty() ? nullptr : random_element(arr_pos_info);
}

Ref<StageBlock> StageRoom::createRandomBlock() {
    const int index = draw_by_dice(arr_block_info);
    if (index < 0) return nullptr;
    // The template itself is left alone and the caller gets a new instance. An entry drawn without
    // a template is logged with its index and gives null.
    if (const Ref<StageBlock> block = arr_block_info[index].block_template) return instantiate(block);
    Log::error("[NEED] block_template of arr_block_info[{}]", index);
    return nullptr;
}

}  // namespace vorn
