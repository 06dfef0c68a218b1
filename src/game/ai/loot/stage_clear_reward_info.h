#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_buff.h"
#include "game/prelude.h"

namespace vorn {

/// The rewards from which one is drawn for a cleared set of rooms.
class StageClearRewardInfo : public Component {
    COMPONENT(StageClearRewardInfo, Component)

    /// Coins, an item or, when `buff_kind` is set, a buff.
    struct DICE_INFO {
        int dice = 0;  // weight
        VornItem::KIND item_kind = VornItem::KIND::UNKNOWN;
        std::vector<int> quantity{0, 0};  // [low, high), one number, or empty for 1
        VornBuff::KIND buff_kind = static_cast<VornBuff::KIND>(-1);
        float add_time = 600.f;  // seconds of the buff
        int accumulate_dice = 0;
        FIELDS(dice, item_kind, quantity, buff_kind, add_time)

        int GetQuantity() const;
    };

    std::vector<DICE_INFO> dice_info;
    FIELDS(dice_info)

    std::optional<DICE_INFO> DiceRandomReward();
    int getTotalRandomReward();
};

}  // namespace vorn
