#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Texts of numbers here never depend on the locale.
namespace engine {

std::string_view trim(std::string_view text);
/// Keeps empty fields. The views point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
/// Lines end in LF, CR or CRLF. The views point into `text`.
std::vector<std::string_view> split_lines(std::string_view text);

/// Blanks around the number and a plus sign are allowed; anything else, or a value out of range, gives nothing.
std::optional<int> parse_int(std::string_view text);
std::optional<std::int64_t> parse_int64(std::string_view text);
std::optional<std::uint32_t> parse_hex(std::string_view text);
/// Only finite numbers.
std::optional<float> parse_float(std::string_view text);
std::optional<double> parse_double(std::string_view text);

std::string float_text(float value);    // at most 7 significant digits
std::string double_text(double value);  // at most 15

/// One argument of a composite format.
struct TextArgument {
    TextArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    TextArgument(float number) : value(number) {}
    TextArgument(double number) : value(number) {}
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const std::string& text) : value(std::string_view(text)) {}
    TextArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string compose_list(std::string_view format, std::initializer_list<TextArgument> arguments);

/// Fills a composite format: `{0}`, `{1:00}`, `{0:0.##}`, `{0:#,##0}`; `{{` and `}}` are braces. Never throws: a
/// placeholder that is malformed or has no argument stays as it is written.
template <class... Args>
std::string compose(std::string_view format, const Args&... arguments) {
    return compose_list(format, {TextArgument(arguments)...});
}

}  // namespace engine
