/*
 * Fills parameters into the texts, keys and items of a value tree. A text that is nothing but
 * `$name` becomes the parameter's whole value, be it a map or a list; within longer text,
 * `${name}` inserts the parameter's text, and `${...}` around anything else is worked out by
 * `Arithmetic`. That class calculates while it parses: `sum` calls `product`, which calls
 * `operand`, and each takes what it has read off the front of `rest_`.
 */
#include "bake/objects/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace bake {

namespace {

bool is_word_letter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

bool is_name(std::string_view text) {
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, is_word_letter);
}

const Value& look_up(std::string_view name, const Parameters& parameters, const Value& at) {
    if (const auto found = parameters.find(name); found != parameters.end()) return found->second;
    std::vector<std::string> known;
    for (const auto& entry : parameters) known.push_back(entry.first);
    fail_at(at, fmt::format("unknown parameter '{}'; declare it under `params`, or {}", name,
                            engine::suggest(name, known)));
}

/// Numbers and parameters with + - * / %, brackets, round(), floor(), pow(base, power) and float(), which gives the
/// number as the game holds it.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Parameters& parameters, const Value& at)
        : whole_(text), rest_(text), parameters_(parameters), at_(at) {}

    double evaluate() {
        const double result = sum();
        // Rejects leftovers, as in `2 3`, and results such as that of `1 / 0`, which is infinite.
        require(engine::trim(rest_).empty() && std::isfinite(result));
        return result + 0.;  // never "-0"
    }

private:
    void require(bool holds) const {
        if (!holds)
            fail_at(at_, fmt::format("cannot work out '{}'; use numbers, parameters, + - * / %, (), round(), floor(), "
                                     "pow(,) and float()",
                                     whole_));
    }

    bool take(char sign) {
        rest_ = engine::trim(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        // Loops instead of recursing on the right, so that `7 - 2 - 1` is 4 and not 6.
        for (double result = product();;) {
            if (take('+')) {
                result += product();
            } else if (take('-')) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        for (double result = operand();;) {
            if (take('*')) {
                result *= operand();
            } else if (take('/')) {
                result /= operand();
            } else if (take('%')) {
                // The result has the sign of the left side: `-7 % 3` is -1.
                result = std::fmod(result, operand());
            } else {
                return result;
            }
        }
    }

    double operand() {
        if (take('-')) return -operand();
        if (take('(')) {
            const double inner = sum();
            require(take(')'));
            return inner;
        }
        // A word is a number, a parameter or a function name. It ends at a sign, so `1e-3` is not
        // read as one number.
        const auto end =
            std::ranges::find_if(rest_, [](char letter) { return !is_word_letter(letter) && letter != '.'; });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        // Only a bracket directly after the word makes it a function, so a parameter may be called
        // `round`. `operand` then reads just the bracket: `round(7 / 2) + 1` rounds 3.5 to 4 and
        // gives 5.
        if (rest_.starts_with('(')) {
            if (word == "round") return std::round(operand());
            if (word == "floor") return std::floor(operand());
            if (word == "pow") return power();
            // The detour through single precision shows in the output: `float(0.1)` is written as
            // 0.100000001.
            if (word == "float") return static_cast<float>(operand());
        }
        const auto number = engine::parse_double(is_name(word) ? look_up(word, parameters_, at_).text : word);
        require(number.has_value());
        return *number;
    }

    double power() {
        require(take('('));
        const double base = sum();
        require(take(','));
        const double exponent = sum();
        require(take(')'));
        return std::pow(base, exponent);
    }

    std::string_view whole_, rest_;
    const Parameters& parameters_;
    const Value& at_;
};

std::string substitute_text(std::string_view text, const Parameters& parameters, const Value& at) {
    std::string result;
    while (!text.empty()) {
        // `$$` stands for one `$`, so `$${a}` comes out as `${a}` without a look-up. A `$` before
        // anything else but a brace is kept.
        if (!text.starts_with("${")) {
            result += text.front();
            text.remove_prefix(text.starts_with("$$") ? 2 : 1);
            continue;
        }
        const std::size_t close = text.find('}');
        if (close == std::string_view::npos) fail_at(at, "close \"${\" with \"}\"");
        const std::string_view inside = engine::trim(text.substr(2, close - 2));
        // A parameter's text goes in as it is and is not searched for further `$`. Nine digits
        // hide rounding errors: `0.1 + 0.2` gives 0.3.
        result += is_name(inside) ? look_up(inside, parameters, at).text
                                  : fmt::format("{:.9g}", Arithmetic(inside, parameters, at).evaluate());
        text.remove_prefix(close + 1);
    }
    return result;
}

std::optional<std::string_view> whole_parameter(std::string_view text) {
    return text.starts_with('$') && is_name(text.substr(1)) ? std::optional(text.substr(1)) : std::nullopt;
}

}  // namespace

std::string substitute_key(const Value& member, const Parameters& parameters) {
    const auto name = whole_parameter(member.key);
    return name ? look_up(*name, parameters, member).text : substitute_text(member.key, parameters, member);
}

Value substitute(const Value& value, const Parameters& parameters) {
    Value result{.kind = value.kind, .file = value.file, .line = value.line};
    if (const auto name = whole_parameter(value.text)) {
        // Takes over the parameter's kind, items, file and line too, so a later mistake is
        // reported where the argument was written.
        result = look_up(*name, parameters, value);
    } else {
        result.text = substitute_text(value.text, parameters, value);
        for (const Value& item : value.items) result.items.push_back(substitute(item, parameters));
    }
    // Set last, because the look-up above also brought the parameter's own key, which would
    // otherwise rename the member.
    result.key = substitute_key(value, parameters);
    return result;
}

}  // namespace bake
