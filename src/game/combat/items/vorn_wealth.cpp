/*
 * Both changes are worked out in a type wider than int, clamped, and then stored.
 */
#include "game/combat/items/vorn_wealth.h"

#include <limits>

namespace vorn {

REGISTER_COMPONENT(VornWealth)

void VornWealth::increase_n_save_Quantity(int amount) {
    // 2147483647 + 1 is 2147483648, which fits in 32 unsigned bits and is cut back to 2147483647.
    const std::uint32_t sum = static_cast<std::uint32_t>(quantity()) + static_cast<std::uint32_t>(amount);
    set_and_store_quantity(static_cast<int>(std::min<std::uint32_t>(sum, std::numeric_limits<int>::max())));
}

void VornWealth::decrease_n_save_Quantity(int amount) {
    set_and_store_quantity(std::max(truncate_to_int(static_cast<double>(quantity()) - amount), 0));
}

}  // namespace vorn
