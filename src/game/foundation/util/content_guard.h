#pragma once

#include <typeinfo>

#include "engine/scene/content_check.h"
#include "game/prelude.h"

namespace vorn {

// Lists and references that the content sets, and whose rules the content check holds before the game runs
// (`check_content`). Should one still break its rule in play, as a test's or a hand-edited template may, the game
// says so in its log, in its usual form, and goes on without the entry.

/// The entry `index` of `list`, or null with a line in the log.
template <class List>
auto* content_entry(List& list, long long index, std::string_view what, const Object& owner) {
    using Entry = std::remove_reference_t<decltype(list[0])>;
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[static_cast<std::size_t>(index)];
    Log::error("[CHECK THIS] {} has no entry {}: <{}>", what, index, owner.name());
    return static_cast<Entry*>(nullptr);
}

/// `ref` as a T, or empty with a line in the log when it is set but no T.
template <class T, class U>
Ref<T> content_as(const Ref<U>& ref, std::string_view what, const Object& owner) {
    const Ref<T> cast = ref.template as<T>();
    if (ref && !cast) Log::error("[CHECK THIS] {} is no {}: <{}>", what, class_name(typeid(T)), owner.name());
    return cast;
}

}  // namespace vorn
