/*
 * Formats numbers, durations and money as short texts and cuts strings into tokens. The tokenising
 * calls share one cursor: parseString, getStringArr and isIncludeString record their last match in
 * it, and the accessors at the end read it, so a later call overwrites an earlier result.
 * tokens_of and GetCountOfElement call parseString repeatedly and use the end offset to drop what
 * was consumed. Empty lines requested through setLine wait in the same cursor until appendLine
 * writes them.
 */
#include "game/foundation/util/string_util.h"

namespace vorn {

namespace {

constexpr auto not_found = std::string_view::npos;

// Offsets count from the start of the view given to the last call. After tokens_of they therefore
// refer to the shortened rest, not to the whole line.
struct Cursor {
    int start_offset = -1;
    int end_offset = 0;
    int len = 0;
    std::array<std::string, 10> tokens;
    int count = 0;
    int pending_lines = 0;

    void select(std::size_t start, std::size_t length) {
        start_offset = static_cast<int>(start);
        len = static_cast<int>(length);
        // The end is inclusive, so an empty token at 3 ends at 2.
        end_offset = start_offset + len - 1;
    }
} cursor;

/// One group of four digits, without its group word.
std::string korean_group(int group) {
    static constexpr std::array digit_words{"", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"};
    static constexpr std::array<std::pair<int, const char*>, 3> places{{{1000, "천"}, {100, "백"}, {10, "십"}}};
    std::string text;
    for (const auto& [unit, word] : places) {
        const int digit = group / unit % 10;
        // A leading one is not spoken before a place word: 1110 is 천백십, while 2300 is 이천삼백.
        if (digit > 1) text += digit_words[digit];
        if (digit > 0) text += word;
    }
    return text + digit_words[group % 10];
}

}  // namespace

ClockParts::ClockParts(float total_seconds) {
    // Rounding first keeps a value just below a full second from losing it: 59.9996 becomes 60,
    // but 59.9 is still cut to 59.
    const int whole_seconds = truncate_to_int(std::round(total_seconds * 1000.) / 1000.);
    days = whole_seconds / 86'400;
    hours = whole_seconds / 3600 % 24;
    minutes = whole_seconds / 60 % 60;
    seconds = whole_seconds % 60;
}

std::string StringUtil::controlMaxColoum(std::int64_t number, int max_colum) {
    const int excess = GetDigitNum(number) - std::max(max_colum, 0);
    // 1234567 in a field of 4 is 3 digits too wide and gives 1234K; in a field of 3 it gives 1M.
    // Beyond 6 excess digits the number is written out in full.
    if (max_colum > 0 && excess > 0 && (number >= 1000 || number <= -1000)) {
        if (excess <= 3) return controlToKilo(number);
        if (excess <= 6) return controlToMega(number);
    }
    return std::to_string(number);
}

std::string StringUtil::controlToKilo(std::int64_t number) { return fmt::format("{}K", number / 1'000); }
std::string StringUtil::controlToMega(std::int64_t number) { return fmt::format("{}M", number / 1'000'000); }
int StringUtil::GetDigitNum(std::int64_t number) { return static_cast<int>(std::to_string(number).size()); }

std::int64_t StringUtil::ConvertDigitNumToUnit(int digit_count) {
    constexpr int most_digits = 19;
    std::int64_t unit = 1;
    // A count of 4 gives 1000, and counts of 1 or less give 1. The cap stops at 10^18, the largest
    // power of ten that fits the type.
    for (int digit = 1; digit < std::min(digit_count, most_digits); ++digit) unit *= 10;
    return unit;
}

std::string StringUtil::ConvertTimeToStingMS(float seconds) {
    const ClockParts time(seconds);
    // Whole hours are dropped: 3725 seconds show as 02:05.
    return compose("{0:00}:{1:00}", time.minutes, time.seconds);
}

std::string StringUtil::ConvertTimeToStingHM(float seconds) {
    const ClockParts time(seconds);
    return compose("{0:00}:{1:00}", time.hours, time.minutes);
}

std::string StringUtil::ConvertTimeToStingHMS(float seconds) {
    const ClockParts time(seconds);
    return compose("{0:00}:{1:00}:{2:00}", time.hours, time.minutes, time.seconds);
}

std::string StringUtil::ConvertToKoreanMoney(std::uint64_t number) {
    std::string text;
    for (const char* group_word : {"", "만", "억", "조", "경"}) {
        // Works from the lowest group upwards, hence the insertion at the front. A group of zero
        // adds neither digits nor its word: 120005 becomes 십이만오. Five groups are enough for the
        // largest 64-bit number.
        if (const int group = static_cast<int>(number % 10'000)) text.insert(0, korean_group(group) + group_word);
        number /= 10'000;
    }
    return text.empty() ? "영" : text;
}

std::string StringUtil::convertToCommaString(int value) { return compose("{0:#,##0}", value); }

std::optional<std::string> StringUtil::parseString(std::string_view text, std::string_view separators) {
    return parseString(text, separators, separators);
}

std::optional<std::string> StringUtil::parseString(std::string_view text, std::string_view openers,
                                                   std::string_view closers) {
    const std::size_t opener = text.find_first_of(openers);
    // Changes even when the call fails; the length and end offset then keep their previous values.
    cursor.start_offset = opener == not_found ? -1 : static_cast<int>(opener) + 1;
    if (opener == not_found) return std::nullopt;
    const std::size_t closer = text.find_first_of(closers, opener + 1);
    if (closer == not_found) return std::nullopt;
    cursor.select(opener + 1, closer - opener - 1);
    return std::string(text.substr(cursor.start_offset, cursor.len));
}

std::vector<std::string> StringUtil::tokens_of(std::string_view line) {
    constexpr std::string_view parser_arr = "<>:,";
    std::vector<std::string> tokens;
    while (std::optional<std::string> token = parseString(line, parser_arr)) {
        tokens.push_back(std::move(*token));
        // Leaves the closing separator in place, because it opens the next token. `<SIZE>4,3,`
        // shrinks to `>4,3,`, then `,3,`, then `,`, which has no closer and ends the loop.
        line.remove_prefix(end_offset() + 1);
    }
    return tokens;
}

int StringUtil::getStringArr(std::string_view text, std::string_view separators) {
    cursor.count = 0;
    std::size_t start = text.find_first_not_of(separators);
    while (start != not_found && cursor.count < std::ssize(cursor.tokens)) {
        // For the last run the search finds nothing and the length becomes huge; substr cuts it to
        // the end of the text.
        const std::string_view token = text.substr(start, text.find_first_of(separators, start) - start);
        cursor.select(start, token.size());
        cursor.tokens[cursor.count++] = token;
        start = text.find_first_not_of(separators, start + token.size());
    }
    return cursor.count;
}

int StringUtil::GetCountOfElement(std::string_view text, std::string_view separators) {
    int elements = 0;
    // An empty token ends the count just as a missing one does: `,a,,b,` counts 1.
    while (!parseString(text, separators).value_or("").empty()) {
        text.remove_prefix(cursor.end_offset + 1);
        ++elements;
    }
    return elements;
}

bool StringUtil::isIncludeString(std::string_view text, std::string_view wanted) {
    const std::size_t start = text.find(wanted);
    // Without a match the cursor stays as it was.
    if (start != not_found) cursor.select(start, wanted.size());
    return start != not_found;
}

std::string StringUtil::replaceString(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever at the front. Inserted text is not searched again:
    // replacing `aa` by `b` in `aaa` gives `ba`.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != not_found; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

int StringUtil::getIndexFirstNumber(std::string_view text) {
    const std::size_t index = text.find_first_of("0123456789");
    return index == not_found ? -1 : static_cast<int>(index);
}

void StringUtil::setLine(int empty_lines) { cursor.pending_lines = empty_lines; }

bool StringUtil::appendLine(std::string& text) {
    // Taking the number also clears it, so a second call appends nothing. Negative requests count
    // as none.
    const int lines = std::max(std::exchange(cursor.pending_lines, 0), 0);
    text.append(lines, '\n');
    return lines > 0;
}

int StringUtil::start_offset() { return cursor.start_offset; }
int StringUtil::end_offset() { return cursor.end_offset; }
int StringUtil::len() { return cursor.len; }
const std::array<std::string, 10>& StringUtil::str_arr() { return cursor.tokens; }
int StringUtil::count() { return cursor.count; }
int StringUtil::append_line() { return cursor.pending_lines; }

std::string vector_text(Vec3 vector) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z); }

}  // namespace vorn
