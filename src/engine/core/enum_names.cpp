/*
 * Parses the text of an enum's member list into names with values, counting as the language does,
 * and finds members by scanning that list. The names are views into the declaration, which must
 * outlive the table.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    for (const std::string_view entry : split(declaration, ',')) {
        if (trim(entry).empty()) continue;
        const auto sides = split(entry, '=');
        // One more than the member before: "None = -1, Playing" gives -1 and 0.
        std::optional<int> value = members_.empty() ? 0 : members_.back().value + 1;
        if (sides.size() > 1) {
            const std::string_view written = trim(sides[1]);
            value = written.starts_with("0x") ? std::optional<int>(parse_hex(written.substr(2))) : parse_int(written);
            // Finds earlier members only, as later ones are not in the list yet.
            if (!value) value = value_of(written);
        }
        if (!value) throw std::logic_error("an ENUM value must be a literal or a member: " + std::string(entry));
        members_.push_back({trim(sides[0]), *value});
    }
}

std::optional<int> EnumTable::value_of(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    return found == members_.end() ? std::nullopt : std::optional(found->value);
}

std::optional<std::string_view> EnumTable::name_of(int value) const {
    // Where members share a value, the first declared gives the name.
    const auto found = std::ranges::find(members_, value, &Member::value);
    return found == members_.end() ? std::nullopt : std::optional(found->name);
}

}  // namespace engine
