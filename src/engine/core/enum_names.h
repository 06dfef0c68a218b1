#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, inside a class, an `enum class` whose members are known by name: `ENUM(State, None = -1, Playing);`
/// A value is an integer literal or an earlier member.
#define ENUM(Name, ...)                                                               \
    enum class Name { __VA_ARGS__ };                                                  \
    friend constexpr std::string_view enum_declaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

/// The same at namespace scope.
#define NAMESPACE_ENUM(Name, ...)                                              \
    enum class Name { __VA_ARGS__ };                                           \
    constexpr std::string_view enum_declaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
    enum_declaration(value);
};

class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& members() const { return members_; }
    std::optional<int> value_of(std::string_view name) const;
    std::optional<std::string_view> name_of(int value) const;

private:
    std::vector<Member> members_;
};

template <NamedEnum E>
const EnumTable& enum_table() {
    static const EnumTable table(enum_declaration(E{}));
    return table;
}

template <class E>
requires std::is_enum_v<E>
constexpr int to_int(E value) { return static_cast<int>(value); }

/// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string enum_name(E value) {
    const auto name = enum_table<E>().name_of(to_int(value));
    return name ? std::string(*name) : std::to_string(to_int(value));
}

template <NamedEnum E>
std::optional<E> enum_from_name(std::string_view name) {
    const auto value = enum_table<E>().value_of(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Nothing for a number that is no member.
template <NamedEnum E>
std::optional<E> enum_from_int(int value) {
    return enum_table<E>().name_of(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

/// In declaration order.
template <NamedEnum E>
std::vector<E> enum_members() {
    std::vector<E> members;
    for (const auto& member : enum_table<E>().members()) members.push_back(static_cast<E>(member.value));
    return members;
}

}  // namespace engine
