#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/screens/common/prompts.h"

namespace vorn {

inline constexpr float large_icon_scale = 0.012f;

/// What the got pop says and shows of a payment.
struct WealthReward {
    std::string text;
    Icon icon;
};

/// Gives the player coins or gems, with their sound.
WealthReward pay_wealth(const ItemNeed& amount);

}  // namespace vorn
