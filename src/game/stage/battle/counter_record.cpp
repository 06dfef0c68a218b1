/*
 * Packs named counters into one preference text and parses them back on request. Writing puts the
 * version entry first, and reading refuses a text that does not begin with it, so the two must
 * keep the same format.
 */
#include "game/stage/battle/counter_record.h"

#include "engine/storage/prefs.h"

namespace vorn {

namespace {

constexpr int SAVE_VERSION_CODE = 0;
constexpr char SDSPILTER = ':';
constexpr std::string_view KEY_VCODE = "VC";

}  // namespace

CounterRecord::CounterRecord(std::string_view key_prefix, const std::string& tag)
    : key_(tag.empty() ? "" : std::string(key_prefix) + tag) {}

bool CounterRecord::exists() const { return !key_.empty() && Prefs::has(key_); }

bool CounterRecord::erase() const {
    if (!exists()) return false;
    Prefs::erase(key_);
    return true;
}

bool CounterRecord::write(std::initializer_list<std::pair<std::string_view, std::string>> counters) const {
    if (key_.empty()) return false;
    std::string text = fmt::format("{}={}", KEY_VCODE, SAVE_VERSION_CODE);
    // Names and values go in as they are, so neither may contain ':' or '='.
    for (const auto& [name, value] : counters) text += fmt::format("{}{}={}", SDSPILTER, name, value);
    Prefs::set_text(key_, text);
    return true;
}

std::optional<CounterRecord::Counters> CounterRecord::read() const {
    if (!exists()) return std::nullopt;
    const std::string text = Prefs::get_text(key_);
    if (!text.starts_with(fmt::format("{}=", KEY_VCODE))) return std::nullopt;

    Counters counters;
    for (const std::string_view entry : split(text, SDSPILTER)) {
        const std::vector<std::string_view> sides = split(entry, '=');
        // Of two equal names the first wins, since emplace does not overwrite.
        if (sides.size() >= 2) counters.emplace(sides[0], sides[1]);
    }
    // An unparsable version such as `VC=x` makes the record unreadable, while another number gives
    // an empty map, and callers keep the values they hold.
    const std::optional<int> version = parse_int(counters[std::string(KEY_VCODE)]);
    if (!version) return std::nullopt;
    return *version == SAVE_VERSION_CODE ? counters : Counters();
}

}  // namespace vorn
