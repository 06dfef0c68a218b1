#pragma once

#include "game/combat/items/vorn_item.h"

namespace vorn {

/// Coins, gems or experience. It stays within 0 and the largest int, and every change is stored at once.
class VornWealth : public VornItem {
    COMPONENT(VornWealth, VornItem)

    SpriteName sprite_large;  // for reward pops
    FIELDS(sprite_large)

    TYPE item_type() const override { return TYPE::WEALTH; }
    void increase_n_save_Quantity(int amount) override;
    void decrease_n_save_Quantity(int amount) override;
};

}  // namespace vorn
