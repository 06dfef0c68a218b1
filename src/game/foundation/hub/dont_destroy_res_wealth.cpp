/*
 * Looks up items in the table, compares a price with what the player owns, and takes payment in
 * coins, gems or XP. DoYouHaveNeed is the check to make before PayNow, which does not compare the
 * balance itself.
 */
#include "game/foundation/hub/dont_destroy_res.h"

#include "game/services/saves/file_io.h"

namespace vorn {

Ref<VornItem> DontDestroyRes::searchItemInfo(VornItem::KIND kind) const {
    for (const auto item : item_infos) {
        if (item->kind == kind) return item;
    }
    Log::error("searchItemInfo> Where is VornItem <{}", enum_name(kind));
    return nullptr;
}

int DontDestroyRes::quantityWMType(VornItem::KIND kind) const {
    if (const auto item = searchItemInfo(kind)) return item->quantity();
    Log::error("[CHECK THIS] Where is data! {}", enum_name(kind));
    return 0;
}

// Returns the first kind that falls short; UNKNOWN means the whole price is covered. An item
// absent from the table counts as a quantity of 0.
VornItem::KIND DontDestroyRes::DoYouHaveNeed(std::span<const ItemNeed> price) const {
    for (const ItemNeed& cost : price) {
        if (quantityWMType(cost.kind) < cost.quantity) return cost.kind;
    }
    return VornItem::KIND::UNKNOWN;
}

bool DontDestroyRes::PayNow(std::span<const ItemNeed> price) {
    FileIO::SaveThrough();  // with the goods, which the same frame hands over
    // Stops at the first cost that cannot be charged, which is one of another kind than the three
    // below.
    return std::ranges::all_of(price, [](const ItemNeed& cost) { return PayNow(cost); });
}

bool DontDestroyRes::PayNow(const ItemNeed& cost) {
    for (const auto wealth : {MY_COIN, MY_GEM, MY_XP}) {
        if (wealth->kind != cost.kind) continue;
        wealth->decrease_n_save_Quantity(cost.quantity);
        return true;
    }
    Log::error("[NEED] coding! : {}", enum_name(cost.kind));
    return false;
}

}  // namespace vorn
