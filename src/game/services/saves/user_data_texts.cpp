// The text forms of the player data; docs/save-formats.md describes them.

#include <fmt/format.h>

#include <charconv>

#include "game/services/saves/file_io.h"
#include "game/services/saves/user_data.h"
#include "game/stage/campaign/vorn_sector_manager.h"

namespace vorn {
namespace {

/// Far more than there are kinds; a longer list is not ours, and searching it would stall the game.
constexpr std::size_t longest_item_list = 1000;

// Set through use_sectors, which must be called before a stage text is read or written: the
// functions below use it without a check.
Ref<VornSectorManager> sector_tables;

// Goes through unsigned, so a negative value is written as its 32-bit pattern: 255 gives FF and -1
// gives FFFFFFFF.
std::string hex_text(int value) { return fmt::format("{:X}", static_cast<std::uint32_t>(value)); }

std::string hex_list(std::span<const int> values) {
    std::vector<std::string> fields;
    for (const int value : values) fields.push_back(hex_text(value));
    return fmt::to_string(fmt::join(fields, ","));
}

std::string join_non_empty(std::vector<std::string> fields) {
    // An empty field would leave two commas in a row, which reads back as an extra entry. The list
    // is taken by value, so the caller's own stays whole.
    std::erase(fields, "");
    return fmt::to_string(fmt::join(fields, ","));
}

bool read_hex(std::string_view text, int& value) {
    // Eight digits are the most that fit 32 bits. FFFFFFFF comes back as -1, the reverse of
    // hex_text, and on failure the value is left unchanged.
    const auto bits = trim(text).size() <= 8 ? parse_hex(text) : std::nullopt;
    if (bits) value = static_cast<int>(*bits);
    return bits.has_value();
}

/// One value for each field.
bool read_hex_list(std::span<const std::string_view> fields, std::span<int> values) {
    // The values must be at least as many as the fields, which each caller sees to first. A bad
    // field stops the loop with the earlier ones already stored.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!read_hex(fields[i], values[i])) return false;
    }
    return true;
}

bool reads_as_true(std::string_view text) {
    // Setting bit 0x20 turns a capital ASCII letter into its small one: T is 0x54 and becomes
    // 0x74, t. So True, as written below, and TRUE both match.
    const auto same_letter = [](char letter, char lower_case) { return (letter | 0x20) == lower_case; };
    return std::ranges::equal(trim(text), std::string_view("true"), same_letter);
}

/// A text that is no number reads as 0. A number that is no date, NaN and the infinities included, is damage.
bool read_gift_time(std::string_view text, double& time) {
    if (const auto number = parse_double(text)) {
        time = *number;
        return FileIO::is_date(time);
    }
    time = 0.0;
    const std::string_view word = trim(text);
    double unusable;
    // Tells plain words from numbers that parse_double refused. For "abc" the scan stops before
    // the end, so the time is 0 and the text passes; for "1e999" it reaches the end although no
    // double can hold it, so the text is refused.
    return word.empty() ||
           std::from_chars(word.data(), word.data() + word.size(), unusable).ptr != word.data() + word.size();
}

bool is_known_sector(int sector) {
    // Max passes without a look in the tables; any other sector must have a stage 0.
    return sector == to_int(SectorKind::Max) || sector_tables->IsValidSenarioStage(sector, 0);
}

}  // namespace

void UserData::use_sectors(Ref<VornSectorManager> sectors) { sector_tables = sectors; }

std::string UserData::VersionInfo::ConvertToHexa() const { return IsValidData() ? hex_text(version_code) : ""; }

std::string UserData::VersionInfo::ConvertToHexa_NewVersionCode() const {
    // Added as unsigned, because a signed overflow would be undefined: after 7FFFFFFF comes
    // 80000000. The record's own version_code does not change.
    return hex_text(static_cast<int>(static_cast<std::uint32_t>(version_code) + 1));
}

bool UserData::VersionInfo::SetWithHexa(std::string_view text) { return read_hex(text, version_code); }

std::string UserData::StageInfo::ConvertToHexa() const {
    if (!IsValidData() || !sector_tables->IsValidSenarioStage(sector, 0)) return {};
    // A stage that the sector lacks is written as its first one, where the game puts the player anyway.
    const int known_stage = sector_tables->IsValidSenarioStage(sector, stage) ? stage : 0;
    // The stage is stored by its string UID and not by its number; GetStageNumber turns it back on
    // reading.
    return fmt::format("{},{},{}", hex_text(sector), sector_tables->GetStageStringUID(sector, known_stage),
                       quarn_on ? "True" : "False");
}

bool UserData::StageInfo::SetWithHexa(std::string_view text) {
    const auto fields = split(text, ',');
    // The number of fields tells the forms apart: a text without a comma is the older form of two
    // digits.
    if (fields.size() < 2) return SetWithHexa_0_0_4(text);
    // Without a third field the flag keeps the value it had.
    if (fields.size() > 2) quarn_on = reads_as_true(fields[2]);
    return SetWithHexa_0_1_0(fields);
}

bool UserData::StageInfo::SetWithHexa_0_1_0(std::span<const std::string_view> fields) {
    if (!read_hex(fields[0], sector)) return false;
    stage = sector_tables->GetStageNumber(sector, fields[1]);
    return true;
}

bool UserData::StageInfo::SetWithHexa_0_0_4(std::string_view text) {
    // One hex digit each for sector and stage: "1A" is sector 1, stage 10. A text of any other
    // length is passed over as if it held nothing, which is no failure.
    return text.size() != 2 || (read_hex(text.substr(0, 1), sector) && read_hex(text.substr(1), stage));
}

std::string UserData::WealthInfo::ConvertToHexa() const {
    if (!IsValidData()) return {};
    return fmt::format("{},{},{}", hex_text(coin), hex_text(zam), double_text(reward_time_one_day));
}

bool UserData::WealthInfo::SetWithHexa(std::string_view text) {
    const auto fields = split(text, ',');
    // Too few fields count as nothing stored and leave the values alone; only a field that is
    // present but unreadable fails.
    if (fields.size() < 2) return true;
    return read_hex(fields[0], coin) && read_hex(fields[1], zam) &&
           read_gift_time(fields.size() > 2 ? fields[2] : "", reward_time_one_day);
}

std::string UserData::SkillInfo::ConvertToHexa() const {
    return IsValidData() ? fmt::format("{},{}", hex_text(exp), hex_list(level)) : "";
}

bool UserData::SkillInfo::SetWithHexa(std::string_view text) {
    const auto fields = split(text, ',');
    // One field for the experience and one for each level. A text with another number of fields is
    // skipped whole, not refused, and the levels keep their values.
    if (fields.size() != level.size() + 1) return true;
    return read_hex(fields[0], exp) && read_hex_list(std::span(fields).subspan(1), level);
}

std::string UserData::BuffInfo::ConvertToHexa() const { return IsValidData() ? hex_list(data) : ""; }

bool UserData::BuffInfo::SetWithHexa(std::string_view text) {
    const auto fields = split(text, ',');
    // The size test comes first, so read_hex_list never writes past the end of the data.
    return fields.size() != data.size() || read_hex_list(fields, data);
}

std::string UserData::HaveItem::ConvertToHexa() const {
    if (!IsValidData()) return {};
    // A negative count means that only the kind is known. Kind 26 is then "1A"; with a count of 3
    // it is "1A=3", and with upgrade level 2 as well "1A=3/2".
    if (num < 0) return hex_text(kind);
    const std::string counted = fmt::format("{}={}", hex_text(kind), hex_text(num));
    return upgrade_level > 0 ? fmt::format("{}/{}", counted, hex_text(upgrade_level)) : counted;
}

bool UserData::HaveItem::SetWithHexa(std::string_view text) {
    *this = {};
    const auto sides = split(text, '=');
    // Without exactly one equals sign the whole text must be the kind, and the count and level
    // keep their defaults.
    if (sides.size() != 2) return read_hex(text, kind);
    const auto amounts = split(sides[1], '/');
    return read_hex(sides[0], kind) && read_hex(amounts[0], num) &&
           (amounts.size() != 2 || read_hex(amounts[1], upgrade_level));
}

std::string UserData::haveItemList_ConvertToHexa() const {
    std::vector<std::string> entries;
    for (const HaveItem& item : _have_item_list) entries.push_back(item.ConvertToHexa());
    return join_non_empty(std::move(entries));
}

bool UserData::haveItemList_FromHexa(std::string_view text) {
    if (text.empty()) return true;
    const auto entries = split(text, ',');
    if (entries.size() > longest_item_list) return false;
    for (const std::string_view entry : entries) {
        HaveItem item;
        // Items added before a bad entry stay in the list, so a caller must discard the record on
        // failure, as JsonToMine does.
        if (!item.SetWithHexa(entry)) return false;
        SetGunItem(static_cast<VornItem::KIND>(item.kind), item.num, item.upgrade_level);
    }
    return true;
}

std::string UserData::invenList_ConvertToHexa() const { return hex_list(_inven_list); }

bool UserData::invenList_FromHexa(std::string_view text) {
    if (text.empty()) return true;
    const auto fields = split(text, ',');
    // Sized to the fields first, so each has its place. The old list is overwritten, whereas
    // costumeList_FromHexa adds to what is there.
    _inven_list.resize(fields.size());
    return read_hex_list(fields, _inven_list);
}

std::string UserData::costumeList_ConvertToHexa() const { return join_non_empty(_costume_list); }

void UserData::costumeList_FromHexa(std::string_view text) {
    if (text.empty()) return;
    for (const std::string_view tag : split(text, ',')) _costume_list.emplace_back(tag);
}

std::string UserData::GetJson_NewVersionCode(bool is_except_timeStamp) {
    UserDataJson json;
    json.SetVersionInfo(made(_version_info).ConvertToHexa_NewVersionCode());
    json.SetStageInfo(made(_stage_info).ConvertToHexa());
    json.SetWealthInfo(made(_wealth_info).ConvertToHexa());
    json.SetSkillInfo(made(_skill_info).ConvertToHexa());
    // Left as an empty text when the record has no buffs.
    if (_buff_info) json.SetBuffInfo(_buff_info->ConvertToHexa());
    json.SetItemInfo(haveItemList_ConvertToHexa());
    json.SetInvenInfo(invenList_ConvertToHexa());
    json.SetCostumeInfo(costumeList_ConvertToHexa());
    return is_except_timeStamp ? json.ConvertToJson() : json.ConvertToJsonWithTimeStamp();
}

// Made ASCII before it leaves, so from_bytes finds nothing to replace when the same bytes are read
// back.
std::string UserData::GetByteArray_WithNewVersionCode() { return UserDataJson::to_ascii(GetJson_NewVersionCode(true)); }

bool UserData::JsonToMine(const UserDataJson& json) {
    UserData copy;
    if (!copy.read_cloud_copy(json)) return false;
    // The JSON does not carry the sync time, so it is taken over from this record before the whole
    // record is replaced. If the reading fails, this record is left untouched.
    copy._cloud_sync_time = _cloud_sync_time;
    *this = std::move(copy);
    return true;
}

bool UserData::read_cloud_copy(const UserDataJson& json) {
    costumeList_FromHexa(json.C);
    // The first unreadable part ends the chain. The sector is tested last because the stage must
    // have been read by then; a copy without a stage passes.
    return read_part(_version_info, json.E) && read_part(_stage_info, json.S) && read_part(_wealth_info, json.W) &&
           read_part(_skill_info, json.K) && read_part(_buff_info, json.B) && haveItemList_FromHexa(json.I) &&
           invenList_FromHexa(json.V) && (!_stage_info || is_known_sector(_stage_info->sector));
}

}  // namespace vorn
