#pragma once

#include "game/prelude.h"

namespace vorn {

/// Slot arrays of a fixed size. An object's slot is empty again once the object is destroyed.
struct ArrayUtil {
    using ObjectSlots = std::vector<Ref<Object>>;

    /// These two destroy the objects that were held.
    static void Create(ObjectSlots& slots, int length);
    static void DoReset(ObjectSlots& slots);
    /// -1 when there is none.
    static int GetEmptyIdx(const ObjectSlots& slots) { return GetEmptyIdxByCouning(slots, 0); }
    /// The index of the empty slot of that rank, or -1.
    static int GetEmptyIdxByCouning(const ObjectSlots& slots, int rank);
    /// The number of occupied slots before `index`; -1 outside the array.
    static int IndexToCount(const ObjectSlots& slots, int index);

    static void Create(std::vector<int>& slots, int length, int empty_value);
    static void DoReset(std::vector<int>& slots, int empty_value);
    static int GetEmptyIdxByCouning(const std::vector<int>& slots, int empty_value, int rank);

    template <class Array>
    static Array& Shuffle(Array& array) {
        for (int n = static_cast<int>(std::size(array)); n > 1; --n) std::swap(array[Rng::integer(0, n)], array[n - 1]);
        return array;
    }
};

template <class Array>
bool has_index(const Array& array, int index) {
    return index >= 0 && index < std::ssize(array);
}

/// The index of the first element that passes the test, or -1.
template <class Array, class Test>
int index_where(const Array& array, Test passes) {
    const auto found = std::find_if(std::begin(array), std::end(array), passes);
    return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}

/// The first element that passes the test, or a default one: for references, an empty one.
template <class Element, class Test>
Element first_where(const std::vector<Element>& elements, Test passes) {
    const int index = index_where(elements, passes);
    return index < 0 ? Element() : elements[index];
}

/// The list must not be empty. Drawn from the game's stream, unless the pick is only seen or heard.
template <class Stream = Rng, class Array>
const auto& random_element(const Array& array) {
    return array.at(Stream::integer(0, static_cast<int>(array.size())));
}

}  // namespace vorn
