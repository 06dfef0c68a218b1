/*
 * Looks up stages and their rooms by index, with null for an index outside the list.
 */
#include "game/stage/campaign/vorn_sector.h"

#include "game/ai/loot/stage_clear_reward_info.h"
#include "game/foundation/util/array_util.h"
#include "game/stage/rooms/random_stage_maker.h"

namespace vorn {

REGISTER_COMPONENT(VornSector)

Ref<RandomStageMaker> VornSector::STAGE_INFO::GetSubStage(int idx) const {
    return has_index(sub_stage_info, idx) ? sub_stage_info[idx] : nullptr;
}

const VornSector::STAGE_INFO* VornSector::stage(int index) const {
    // The pointer leads into stage_arr and is valid only until that list changes.
    return has_index(stage_arr, index) ? &stage_arr[index] : nullptr;
}

}  // namespace vorn
