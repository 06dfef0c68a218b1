/*
 * Keeps a character's running debuffs: finds one by kind, advances them all by a tick and takes
 * out those that have ended.
 */
#include "game/characters/base/debuff_list.h"

#include <ranges>

namespace vorn {

std::shared_ptr<VornDebuff> DebuffList::search(VornDebuff::KIND kind) const {
    const auto found = std::ranges::find(debuffs_, kind, &VornDebuff::GetKind);
    return found == debuffs_.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<VornDebuff>> DebuffList::run(float tick) {
    std::vector<std::shared_ptr<VornDebuff>> ended;
    for (const auto& debuff : debuffs_ | std::views::reverse) {
        if (debuff->decrease_remain_Time(tick) != VornDebuff::DecreaseResult::KeepOn) ended.push_back(debuff);
    }
    // Removed only after the loop, since erasing inside it would invalidate its iterators; `ended`
    // keeps them alive for the caller.
    for (const auto& debuff : ended) remove(debuff);
    return ended;
}

void DebuffList::clear() {
    for (const auto& debuff : debuffs_ | std::views::reverse) debuff->DoResetNow();
    debuffs_.clear();
}

}  // namespace vorn
