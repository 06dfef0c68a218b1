/*
 * Draws one reward by weight and returns a copy, so changing the result leaves the table alone.
 */
#include "game/ai/loot/stage_clear_reward_info.h"

#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/weighted_pick.h"

namespace vorn {

REGISTER_COMPONENT(StageClearRewardInfo)

int StageClearRewardInfo::DICE_INFO::GetQuantity() const { return draw_quantity(quantity); }

std::optional<StageClearRewardInfo::DICE_INFO> StageClearRewardInfo::DiceRandomReward() {
    // The weights are summed anew for each draw; a negative index means that no entry came up.
    const int index = draw_weighted(dice_info, getTotalRandomReward());
    return index < 0 ? std::nullopt : std::optional(dice_info[index]);
}

int StageClearRewardInfo::getTotalRandomReward() { return accumulate_weights(dice_info, &DICE_INFO::dice); }

}  // namespace vorn
