#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A node of a content document: nothing, a scalar kept as text, a list or an ordered map. It remembers where it was
/// written, so that a mistake can be reported with file and line.
struct Value {
    enum class Kind : std::uint8_t { null, scalar, list, map };

    Kind kind = Kind::null;
    std::string key;  // of a member of a map
    std::string text;
    std::vector<Value> items;
    std::string_view file;  // see intern_file_name
    int line = 0;

    bool is_null() const { return kind == Kind::null; }
    bool is_scalar() const { return kind == Kind::scalar; }
    bool is_list() const { return kind == Kind::list; }
    bool is_map() const { return kind == Kind::map; }

    const Value* find(std::string_view member) const;
    Value* find(std::string_view member);
    /// "file:line"
    std::string where() const;

    std::string encode() const;
    /// Throws ContentError on bytes that `encode` did not write.
    static Value decode(std::string_view bytes);
    /// The key and text of each member of an encoded map of scalars, as views into `bytes`. Throws as `decode`.
    static std::vector<std::pair<std::string_view, std::string_view>> decode_members(std::string_view bytes);
};

/// A view of the name that stays valid for the whole run.
std::string_view intern_file_name(std::string_view name);

/// The remedy for an unknown name: the nearest known one, or a list of them.
std::string suggest(std::string_view unknown, const std::vector<std::string>& known);

}  // namespace engine
