#pragma once

#include "game/prelude.h"

namespace vorn {

// Tables from which one entry is drawn by weight. Each entry keeps its running sum in `accumulate_dice`.

struct WeightedEntry {
    int gen_dice = 0;
    int accumulate_dice = 0;
};

/// Fills in the running sums and returns the total.
template <class Entry, class Weight = int WeightedEntry::*>
int accumulate_weights(std::vector<Entry>& entries, Weight weight = &WeightedEntry::gen_dice) {
    int total = 0;
    for (Entry& entry : entries) {
        total += std::invoke(weight, entry);
        entry.accumulate_dice = total;
    }
    return total;
}

/// The index of the first entry whose running sum exceeds `roll`, or -1.
template <class Entry>
int entry_at_roll(const std::vector<Entry>& entries, int roll) {
    const auto found =
        std::ranges::find_if(entries, [roll](const Entry& entry) { return entry.accumulate_dice > roll; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

/// An index drawn by weight; -1 when no entry has any.
template <class Entry>
int draw_weighted(const std::vector<Entry>& entries, int total) {
    return entry_at_roll(entries, Rng::integer(0, total));
}

}  // namespace vorn
