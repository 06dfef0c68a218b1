/*
 * Picks a reel entry by weight and keeps its index, from which GetReelItem then reads the item.
 */
#include "game/ai/loot/lucky_table.h"

#include "game/ai/weighted_pick.h"
#include "game/foundation/util/array_util.h"

namespace vorn {

REGISTER_COMPONENT(LuckyTable)

bool LuckyTable::calculrateTotal() {
    // A disabled entry weighs 0, so rates of 5, 3 (disabled) and 2 total 7. Every pick sums again,
    // so changed entries count at once.
    _total_rate = accumulate_weights(reel_data, [](const REEL_DATA& entry) { return entry.enable ? entry.rate : 0; });
    if (_total_rate <= 0) Log::error("[FATAL ERROR] RuckyTable::_total_rate {}", _total_rate);
    return _total_rate > 0;
}

void LuckyTable::PickReelTable() {
    // Cleared first, so a failed pick makes GetReelItem return -1 and not the previous item.
    _cur_pick = -1;
    if (!calculrateTotal()) return;

    const int roll = Rng::integer(0, _total_rate);
    _cur_pick = entry_at_roll(reel_data, roll);
    if (_cur_pick < 0) return Log::error("[IMPOSSIBLE] CRuckyReel::rand_value >{}", roll);
    Log::info("[INFO] RuckyTable::PickReelTable ({}) {}/{}", reel_data[_cur_pick].item, roll, _total_rate);
}

int LuckyTable::GetReelItem() {
    _result_item = has_index(reel_data, _cur_pick) ? reel_data[_cur_pick].item : -1;
    return _result_item;
}

}  // namespace vorn
