/*
 * Trims and splits text, reads and writes numbers, and fills composite formats. compose_list walks
 * through the format and hands each placeholder to fill, which picks the argument and, for a
 * number with a digit pattern, passes it on to by_pattern. Failure travels back as an empty
 * optional, and the placeholder is then copied as ordinary text.
 */
#include "engine/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class Number, class... Base>
std::optional<Number> parse(std::string_view text, Base... base) {
    text = trim(text);
    // from_chars takes no plus sign, so it is removed here. "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    // The number must use up the whole text, so "12px" gives nothing. from_chars also reads "inf"
    // and "nan", which the last test refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(number))) return {};
    return number;
}

/// A number by a pattern of '0' (a digit always), '#' (a digit if needed), '.' and ',' (groups of thousands).
std::string by_pattern(double number, std::string_view pattern) {
    // Without a point the whole pattern belongs to the whole part.
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole_pattern = pattern.substr(0, point), fraction_pattern = pattern.substr(point);
    const auto least_whole = static_cast<std::size_t>(std::ranges::count(whole_pattern, '0'));
    const auto least_decimals = static_cast<std::size_t>(std::ranges::count(fraction_pattern, '0'));
    // "0.0#" asks for at least one decimal and at most two.
    const std::size_t decimals = std::min<std::size_t>(least_decimals + std::ranges::count(fraction_pattern, '#'), 15);

    // Going through 15 digits makes 1.005 a half, as it reads, and halves go away from zero.
    const double scaled = std::abs(number) * std::pow(10., static_cast<double>(decimals));
    const double rounded = std::round(parse_double(double_text(scaled)).value_or(scaled));
    // Padding keeps at least one digit ahead of the decimals: 0.05 with two decimals is 5, written
    // "005" and cut into "0" and "05".
    const std::string digits = fmt::format("{:0{}.0f}", rounded, decimals + 1);

    std::string whole = digits.substr(0, digits.size() - decimals), fraction = digits.substr(whole.size());
    while (fraction.size() > least_decimals && fraction.back() == '0') fraction.pop_back();
    // A lone zero goes, and comes back only if the pattern has a '0' there: "#.##" writes 0.5 as
    // ".5".
    if (whole == "0") whole.clear();
    if (whole.size() < least_whole) whole.insert(0, least_whole - whole.size(), '0');
    if (whole_pattern.find(',') != std::string_view::npos) {
        // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567
        // and then 1,234,567.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }
    // The sign depends on the rounded value, so -0.001 by "0.00" is "0.00" without a minus.
    return fmt::format("{}{}{}{}", number < 0. && rounded != 0. ? "-" : "", whole, fraction.empty() ? "" : ".",
                       fraction);
}

std::string plain_text(const TextArgument& argument) {
    if (const auto* number = std::get_if<std::int64_t>(&argument.value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&argument.value)) return float_text(*number);
    if (const auto* number = std::get_if<double>(&argument.value)) return double_text(*number);
    return std::string(std::get<std::string_view>(argument.value));
}

std::optional<std::string> fill(std::string_view placeholder, std::initializer_list<TextArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    // An index that is no number becomes -1 and fails the range check below.
    const int index = parse_int(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return {};

    const TextArgument& argument = arguments.begin()[index];
    std::string text = plain_text(argument);
    const std::string_view pattern = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    // A pattern with other characters is ignored, and the number is written plainly.
    const bool has_pattern = !pattern.empty() && pattern.find_first_not_of("0#.,") == std::string_view::npos;
    if (!has_pattern || std::holds_alternative<std::string_view>(argument.value)) return text;
    // Going through the text gives a float the digits it shows: 0.1f counts as 0.1, not as
    // 0.10000000149.
    const auto number = parse_double(text);
    return number ? by_pattern(*number, pattern) : text;
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text the search finds nothing, and the minimum turns that into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    // What follows the last separator is a field even when empty, so the result has at least one:
    // "a,,b" gives three, and an empty text gives one empty field.
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        // CR is taken before LF so that the pair counts as one break. A break at the very end adds
        // no empty line: "a\n\nb\n" gives "a", "" and "b".
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::optional<int> parse_int(std::string_view text) { return parse<int>(text); }
std::optional<std::int64_t> parse_int64(std::string_view text) { return parse<std::int64_t>(text); }
std::optional<std::uint32_t> parse_hex(std::string_view text) { return parse<std::uint32_t>(text, 16); }
std::optional<float> parse_float(std::string_view text) { return parse<float>(text); }
std::optional<double> parse_double(std::string_view text) { return parse<double>(text); }

std::string float_text(float value) { return fmt::format("{:.7G}", value); }
std::string double_text(double value) { return fmt::format("{:.15G}", value); }

std::string compose_list(std::string_view format, std::initializer_list<TextArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        // "{{0}}" is tried as a placeholder too, but its index reads "{0" and fails, so the braces
        // below turn it into "{0}".
        const std::size_t close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : fill(format.substr(1, close - 1), arguments);
        if (filled) {
            // The filled text goes straight to the output and is not searched for placeholders.
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            // At least one character goes in each round, so the loop ends.
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace engine
