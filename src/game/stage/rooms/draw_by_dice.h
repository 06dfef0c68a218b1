#pragma once

#include "game/ai/weighted_pick.h"
#include "game/prelude.h"

namespace vorn {

/// The index of an entry drawn by its `dice`, with one entry left out. -1 when the others have no weight.
template <class Entry>
int draw_by_dice(const std::vector<Entry>& entries, int except = -1) {
    std::vector<WeightedEntry> weights;
    for (const Entry& entry : entries) weights.push_back({std::ssize(weights) == except ? 0 : entry.dice});
    const int total = accumulate_weights(weights);
    return draw_weighted(weights, total);
}

}  // namespace vorn
