#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/scene/fields.h"

namespace engine {

/// What a component's content must hold beyond the types of its fields: a list as long as its use, a template of the
/// class that the code takes it for, a child that must be there. The content check asks every component of every
/// template and scene, after all their fields are read, and reports a broken rule with file, line and remedy; the game
/// itself never asks, and meets a broken rule with a line in the log.
class ContentCheck {
public:
    ContentCheck(const Value& fields, FieldReader& reader) : fields_(fields), reader_(reader) {}

    /// A mistake at `field`, or at the component when the field is not written, unless `holds`.
    void require(bool holds, std::string_view field, std::string_view remedy);

    /// `list` has at least `count` entries.
    template <class List>
    void at_least(const List& list, std::size_t count, std::string_view field) {
        require(list.size() >= count, field, fmt::format("write at least {} entries here, not {}", count, list.size()));
    }
    /// Every number of `indices` names an entry of a list of `size`.
    template <class Indices>
    void indices_within(const Indices& indices, std::size_t size, std::string_view field) {
        for (const auto index : indices) {
            if (index >= 0 && static_cast<std::size_t>(index) < size) continue;
            return require(
                false, field,
                fmt::format("{} names no entry: write a number from 0 to {}", index, static_cast<long long>(size) - 1));
        }
    }

    /// `ref`, when set, is a T. `what` names it when it is not the field itself.
    template <class T, class U>
    void refers_to_a(const Ref<U>& ref, std::string_view field, std::string_view what = {}) {
        const std::string wanted = a_class(typeid(T));
        require(!ref || ref.template as<T>(), field,
                what.empty() ? fmt::format("refer to {} here", wanted)
                             : fmt::format("{} must be {}; refer to one", what, wanted));
    }
    /// `ref` is set.
    template <class U>
    void refers(const Ref<U>& ref, std::string_view field) {
        require(static_cast<bool>(ref), field, fmt::format("refer to {} here: it is needed", a_class(typeid(U))));
    }

    /// Whether the content check is running. Only it asks components.
    static bool is_on();
    static void set_on(bool on);

private:
    /// "a Weapon", "an Object"
    static std::string a_class(const std::type_info& type);

    const Value& fields_;
    FieldReader& reader_;
};

}  // namespace engine
