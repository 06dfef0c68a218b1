#pragma once

#include "game/prelude.h"

namespace vorn {

/// A duration as a clock shows it: rounded to milliseconds, then cut down, and without its whole days, which `days`
/// holds.
struct ClockParts {
    explicit ClockParts(float total_seconds);

    int days, hours, minutes, seconds;
};

/// Short display texts of numbers, and the tokeniser of the game's own data files.
struct StringUtil {
    /// "123K" or "123M" when the number is wider than the field; the letter is not counted. No limit at 0.
    static std::string controlMaxColoum(std::int64_t number, int max_colum);
    static std::string controlToKilo(std::int64_t number);
    static std::string controlToMega(std::int64_t number);
    /// A minus sign counts.
    static int GetDigitNum(std::int64_t number);
    static std::int64_t ConvertDigitNumToUnit(int digit_count);
    static std::string ConvertTimeToStingMS(float seconds);
    static std::string ConvertTimeToStingHM(float seconds);
    static std::string ConvertTimeToStingHMS(float seconds);
    static std::string ConvertToKoreanMoney(std::uint64_t number);
    static std::string convertToCommaString(int value);

    // ---- Tokens. The cursor below is shared: read it right after the call that set it. ----
    /// The text between the first separator and the next one; nothing without a second.
    static std::optional<std::string> parseString(std::string_view text, std::string_view separators);
    static std::optional<std::string> parseString(std::string_view text, std::string_view separators,
                                                  std::same_as<bool> auto trimmed) {
        const auto token = parseString(text, separators);
        return token && trimmed ? std::string(trim(*token)) : token;
    }
    static std::optional<std::string> parseString(std::string_view text, std::string_view openers,
                                                  std::string_view closers);
    /// Every token of a line such as `<SIZE>4,3,`: each is closed by one of `<>:,`.
    static std::vector<std::string> tokens_of(std::string_view line);
    /// Splits into the runs between separators, keeps the first ten in `str_arr` and returns how many it kept.
    static int getStringArr(std::string_view text, std::string_view separators);
    static int GetCountOfElement(std::string_view text, std::string_view separators);
    static bool isIncludeString(std::string_view text, std::string_view wanted);
    static std::string replaceString(std::string_view text, std::string_view from, std::string_view to);
    static int getIndexFirstNumber(std::string_view text);
    static void setLine(int empty_lines);
    /// Appends the pending empty lines; false when there were none.
    static bool appendLine(std::string& text);

    static int start_offset();
    static int end_offset();  // of the token's last character
    static int len();
    static const std::array<std::string, 10>& str_arr();
    static int count();
    static int append_line();
};

/// "(1.0, 2.5, 0.0)", for log lines.
std::string vector_text(Vec3 vector);

}  // namespace vorn
