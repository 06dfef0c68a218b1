/*
 * Handles arrays whose slots are either empty or taken, for object references and for integers
 * with a chosen empty value. Both kinds share one search by rank.
 */
#include "game/foundation/util/array_util.h"

namespace vorn {

namespace {

template <class Slot>
int index_of_rank(const std::vector<Slot>& slots, const Slot& empty, int rank) {
    for (int index = 0; index < std::ssize(slots); ++index) {
        // The rank counts down at empty slots only: with slots 1 and 3 empty, rank 1 gives 3.
        if (slots[index] == empty && rank-- == 0) return index;
    }
    return -1;
}

}  // namespace

void ArrayUtil::Create(ObjectSlots& slots, int length) {
    // Resizing alone would drop references without destroying their objects.
    DoReset(slots);
    slots.resize(std::max(length, 0));
}

void ArrayUtil::DoReset(ObjectSlots& slots) {
    // The slot is emptied before its object is destroyed; the array keeps its length.
    for (Ref<Object>& slot : slots) destroy(std::exchange(slot, nullptr));
}

int ArrayUtil::GetEmptyIdxByCouning(const ObjectSlots& slots, int rank) { return index_of_rank(slots, {}, rank); }

int ArrayUtil::IndexToCount(const ObjectSlots& slots, int index) {
    if (!has_index(slots, index)) return -1;
    return static_cast<int>(std::count_if(slots.begin(), slots.begin() + index, [](auto slot) { return bool(slot); }));
}

void ArrayUtil::Create(std::vector<int>& slots, int length, int empty_value) {
    slots.assign(std::max(length, 0), empty_value);
}

void ArrayUtil::DoReset(std::vector<int>& slots, int empty_value) { std::ranges::fill(slots, empty_value); }

int ArrayUtil::GetEmptyIdxByCouning(const std::vector<int>& slots, int empty_value, int rank) {
    return index_of_rank(slots, empty_value, rank);
}

}  // namespace vorn
