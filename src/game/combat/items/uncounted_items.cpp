/*
 * A call to change the count of such an item only logs an error.
 */
#include "game/combat/items/uncounted_items.h"

namespace vorn {

REGISTER_COMPONENT(UncountedItem)
REGISTER_COMPONENT(VornHPkit)
REGISTER_COMPONENT(VornKey)
REGISTER_COMPONENT(VornNumCard)

void UncountedItem::refuse_change() const { Log::error("Dont' use this fuction! {}", object().name()); }

}  // namespace vorn
