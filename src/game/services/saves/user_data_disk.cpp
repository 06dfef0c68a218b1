/*
 * Moves the player record between memory and the preference store. Skills, buffs, wealth and items
 * get a key for each value, while the version and stage parts are stored as one text each and the
 * lists as comma-joined text. Loading goes through the setters of UserData, and saving either
 * writes the whole record or sets one value and writes its keys at once. The per-term saves sit on
 * top of the single saves and use the time of the last write to hold back frequent changes.
 */
#include "game/services/saves/user_data_disk.h"

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "game/combat/items/vorn_costume.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/services/saves/file_io.h"

namespace vorn {
namespace {

using Item = VornItem::KIND;

// Tag "SKI" with kind 3 gives "SKI-3".
std::string key_of(std::string_view tag, int kind) { return fmt::format("{}-{}", tag, kind); }

/// The members of a skill or buff enum that lie between UNKNOWN and Max.
template <class Kind>
std::vector<Kind> real_kinds() {
    std::vector<Kind> kinds;
    for (int number = 0; number < to_int(Kind::Max); ++number) kinds.push_back(static_cast<Kind>(number));
    return kinds;
}

std::vector<Item> stored_item_kinds() {
    auto kinds = enum_members<Item>();
    // IsThis_HaveItem picks the kinds for loading and saving alike, so the two always walk the
    // same keys.
    std::erase_if(kinds, std::not_fn(&UserDataDisk::IsThis_HaveItem));
    return kinds;
}

void store_or_erase(std::string_view key, int value, bool is_stored) {
    // Erasing, rather than writing a marker such as -1, lets the loaders take a missing key as no
    // value.
    if (!is_stored) return Prefs::erase(key);
    Prefs::set_int(key, value);
}

template <class List>
void store_list(std::string_view key, const List& list) {
    if (list.empty()) return Prefs::erase(key);
    Prefs::set_text(key, fmt::to_string(fmt::join(list, ",")));
}

/// A part that has no text leaves its key as it is.
template <class Part>
void store_part(std::string_view key, const std::optional<Part>& part) {
    if (!part) return Prefs::erase(key);
    if (const std::string text = part->ConvertToHexa(); !text.empty()) Prefs::set_text(key, text);
}

}  // namespace

// SaveGunItem writes a count of 0 as well, so a player who gets there that way is not new again.
bool UserDataDisk::IsNewbie() { return !Prefs::has(getTagGunItem(Item::PISTOL_STD_00)); }

bool UserDataDisk::IsThis_HaveItem(Item kind) {
    const bool is_field_ammunition = kind == Item::BULLET_762MM || kind == Item::BULLET_BAZOOKA ||
                                     kind == Item::BULLET_GASOLINE || kind == Item::BULLET_RPG;
    // Both bounds are exclusive, and the four ammunition kinds above are left out even if they lie
    // between them.
    return to_int(kind) > VornItem::UNDER_WEALTH_SAVE && to_int(kind) < VornItem::OVER_HAVE_ITEM &&
           !is_field_ammunition;
}

std::string UserDataDisk::getTagSkill(VornSkill::KIND kind) { return key_of(TAG_SKILL_INFO, to_int(kind)); }
std::string UserDataDisk::getTagBuff(VornBuff::KIND kind) { return key_of(TAG_BUFF_INFO, to_int(kind)); }
std::string UserDataDisk::getTagGunItem(Item kind) { return key_of(TAG_HAVE_ITEM_INFO, to_int(kind)); }
std::string UserDataDisk::getTagGunItem_UpgradeLevel(Item kind) {
    return key_of(TAG_HAVE_ITEM_UPGRADE_LVL, to_int(kind));
}

// ---- Loading ----

void UserDataDisk::LoadAll() {
    // Most loaders touch a field only when its key exists, so values from an earlier load would
    // survive here without a reset first.
    LoadVersionInfo();
    LoadStageInfo();
    LoadSkillInfo();
    LoadBuffInfo();
    LoadWealthInfo();
    LoadHaveItemAll();
    LoadMyInven();
    LoadMyCostume();
    LoadSyncTime();
}

// The answer of read_part can be dropped: after a damaged text the part is absent, just as after
// an empty one.
void UserDataDisk::LoadVersionInfo() { read_part(_version_info, Prefs::get_text(TAG_VERSION_INFO)); }
void UserDataDisk::LoadStageInfo() { read_part(_stage_info, Prefs::get_text(TAG_STAGE_INFO)); }

void UserDataDisk::LoadSkillInfo() {
    // The first key found makes the part. Levels without a key then read as 0, or as -1 if no
    // skill or experience key exists at all.
    if (const auto exp = Prefs::find_int(TAG_EXP_INFO)) SetExp(*exp);
    for (const auto kind : real_kinds<VornSkill::KIND>()) {
        if (const auto level = Prefs::find_int(getTagSkill(kind))) SetSkillLevel(kind, *level);
    }
}

void UserDataDisk::LoadBuffInfo() {
    for (const auto kind : real_kinds<VornBuff::KIND>()) {
        if (const auto minutes = Prefs::find_int(getTagBuff(kind))) SetBuffMin(kind, *minutes);
    }
}

void UserDataDisk::LoadWealthInfo() {
    if (const auto coin = Prefs::find_int(TAG_COIN_INFO)) SetCoin(*coin);
    if (const auto zam = Prefs::find_int(TAG_ZAM_INFO)) SetZam(*zam);
    // The key is tested first because load_time gives 0 for an absent one, and setting that 0
    // would make a wealth part out of nothing.
    if (Prefs::has(TAG_REWARD_ONE_DAY)) SetRewardTimeOneDay(FileIO::load_time(TAG_REWARD_ONE_DAY));
}

void UserDataDisk::LoadHaveItemAll() {
    for (const Item kind : stored_item_kinds()) {
        const auto count = Prefs::find_int(getTagGunItem(kind));
        // The count decides whether there is an entry; an upgrade level stored without a count is
        // ignored.
        if (count) SetGunItem(kind, *count, Prefs::get_int(getTagGunItem_UpgradeLevel(kind), -1));
    }
}

void UserDataDisk::LoadMyInven() {
    _inven_list.clear();
    const std::string text = Prefs::get_text(TAG_INVEN_INFO);
    for (const std::string_view field : split(text, ',')) {
        // Fields that are no number are skipped. The order is kept, since the first kind is the
        // equipped weapon.
        if (const auto kind = parse_int(field)) _inven_list.push_back(*kind);
    }
}

void UserDataDisk::LoadMyCostume() {
    _costume_list.clear();
    costumeList_FromHexa(Prefs::get_text(TAG_COSTUME_INFO));
}

void UserDataDisk::LoadSyncTime() {
    if (Prefs::has(TAG_SYNC_TIME)) _cloud_sync_time = FileIO::load_time(TAG_SYNC_TIME);
}

// ---- Saving whole parts ----

void UserDataDisk::SaveAll() {
    SaveVersionInfo();
    SaveStageInfo();
    SaveSkillInfo();
    SaveBuffInfo();
    SaveWealthInfo();
    SaveHaveItemAll();
    SaveMyInven();
    SaveMyCostume();
    SaveSyncTime();
}

void UserDataDisk::SaveVersionInfo() const { store_part(TAG_VERSION_INFO, _version_info); }
void UserDataDisk::SaveStageInfo() const { store_part(TAG_STAGE_INFO, _stage_info); }
void UserDataDisk::SaveMyInven() const { store_list(TAG_INVEN_INFO, _inven_list); }
void UserDataDisk::SaveMyCostume() const { store_list(TAG_COSTUME_INFO, _costume_list); }

void UserDataDisk::SaveSkillInfo() const {
    // GetExp gives -1 for an absent part, but then the key is erased and the -1 is never written.
    store_or_erase(TAG_EXP_INFO, GetExp(), _skill_info.has_value());
    for (const auto kind : real_kinds<VornSkill::KIND>()) {
        // An absent part gives -1 for every level, so this one test also erases the keys of a
        // record without skills.
        store_or_erase(getTagSkill(kind), GetSkillLevel(kind), GetSkillLevel(kind) >= 0);
    }
}

void UserDataDisk::SaveBuffInfo() const {
    for (const auto kind : real_kinds<VornBuff::KIND>()) {
        store_or_erase(getTagBuff(kind), GetBuffMin(kind), GetBuffMin(kind) >= 0);
    }
}

void UserDataDisk::SaveWealthInfo() const {
    store_or_erase(TAG_COIN_INFO, GetCoin(), _wealth_info.has_value());
    store_or_erase(TAG_ZAM_INFO, GetGem(), _wealth_info.has_value());
    if (!_wealth_info) return Prefs::erase(TAG_REWARD_ONE_DAY);
    FileIO::SaveDoubleToString(TAG_REWARD_ONE_DAY, GetRewardTimeOneDay());
}

void UserDataDisk::SaveHaveItemAll() const {
    for (const Item kind : stored_item_kinds()) {
        const HaveItem item = GetHaveCurrentItem(kind);
        // A kind without an entry has a count of -1, so it loses both keys, as does a count of 0.
        // A count of 3 with upgrade level 0 keeps the count's key and erases the other.
        store_or_erase(getTagGunItem(kind), item.num, item.num > 0);
        store_or_erase(getTagGunItem_UpgradeLevel(kind), item.upgrade_level, item.num > 0 && item.upgrade_level > 0);
    }
}

void UserDataDisk::SaveSyncTime() const {
    // 0 stands for no upload yet, which is also what the field holds when the key is absent.
    if (_cloud_sync_time == 0.0) return Prefs::erase(TAG_SYNC_TIME);
    FileIO::SaveDoubleToString(TAG_SYNC_TIME, _cloud_sync_time);
}

// ---- Saving single values ----

void UserDataDisk::SaveStageInfo(int sector, int stage, bool quarn_mode) {
    // Memory first: SaveStageInfo without arguments writes what the record holds.
    SetStageInfo(sector, stage, quarn_mode);
    SaveStageInfo();
}

void UserDataDisk::SaveSkillLevel(VornSkill::KIND kind, int level) {
    SetSkillLevel(kind, level);
    store_or_erase(getTagSkill(kind), level, level >= 0);
}

void UserDataDisk::SaveExp(int xp) {
    SetExp(xp);
    Prefs::set_int(TAG_EXP_INFO, xp);
    // Every write restarts the wait of SaveExpPerTerm, also one made directly.
    _last_saved_exp_time = Time::now();
}

void UserDataDisk::SaveBuffMin(VornBuff::KIND kind, int minutes) {
    SetBuffMin(kind, minutes);
    store_or_erase(getTagBuff(kind), minutes, minutes >= 0);
}

void UserDataDisk::SaveCoin(int coin) {
    SetCoin(coin);
    Prefs::set_int(TAG_COIN_INFO, coin);
    _last_saved_coin_time = Time::now();
}

void UserDataDisk::SaveZam(int zam) {
    SetZam(zam);
    Prefs::set_int(TAG_ZAM_INFO, zam);
}

void UserDataDisk::SaveOneDayReward(double reward_one_day) {
    SetRewardTimeOneDay(reward_one_day);
    FileIO::SaveDoubleToString(TAG_REWARD_ONE_DAY, reward_one_day);
}

void UserDataDisk::SaveGunItem(Item kind, int quantity, int upgrade_level) {
    SetGunItem(kind, quantity, upgrade_level);
    Prefs::set_int(getTagGunItem(kind), quantity);
    // A level of 0 or below erases the key, so a save without a level removes one stored before.
    store_or_erase(getTagGunItem_UpgradeLevel(kind), upgrade_level, upgrade_level > 0);
    _last_saved_item_time = Time::now();
    // SaveGunItemPerTerm compares against this kind to notice a change.
    _last_item_kind = kind;
}

void UserDataDisk::SaveMyInven(std::span<const Ref<VornWeapon>> my_inven, Ref<VornItem> equipped_item) {
    // The list is rebuilt from the weapons given, so one that is not among them drops out of the
    // save.
    _inven_list.clear();
    for (const Ref<VornWeapon> weapon : my_inven) {
        if (weapon->is_just_field()) {
            Log::warning("[CHECK THIS] This item is not saved!!!!!! because of 'is_just_field' <{}>",
                         weapon->item_name());
            continue;
        }
        const bool is_equipped = equipped_item && equipped_item->kind == weapon->kind;
        // The equipped kind goes to the front and the others keep their order: A, B, C with B
        // equipped becomes B, A, C. With nothing equipped, the first weapon leads and is read back
        // as the current one.
        _inven_list.insert(is_equipped ? _inven_list.begin() : _inven_list.end(), to_int(weapon->kind));
    }
    SaveMyInven();
}

void UserDataDisk::SaveMyCostume(std::span<const Ref<VornCostume>> my_costume) {
    _costume_list.clear();
    for (const Ref<VornCostume> costume : my_costume) _costume_list.push_back(costume->costume_tag);
    SaveMyCostume();
}

void UserDataDisk::SaveLastVersionInfo() {
    // The sum is unsigned, so it wraps instead of overflowing. Version 5 becomes 7, and an absent
    // version, -1, becomes 1.
    SetVersionInfo(static_cast<int>(static_cast<std::uint32_t>(GetVersionCode()) + 2));
    SaveVersionInfo();
}

void UserDataDisk::SaveSyncTime(double utc_time) {
    SetSyncTime(utc_time);
    SaveSyncTime();
}

void UserDataDisk::SaveExpPerTerm(int xp, float term) {
    // Without a skill part there is nothing stored to fall back on, so the first value is written
    // whatever the time.
    if (!_skill_info || term_from_last_saved_exp() > term) SaveExp(xp);
}

void UserDataDisk::SaveCoinPerTerm(int coin, float term) {
    // The last time starts at 0 in each run, so nothing is written here until the clock passes
    // `term`, unless SaveCoin was called and moved that start.
    if (term_from_last_saved_coin() > term) SaveCoin(coin);
}

void UserDataDisk::SaveGunItemPerTerm(Item kind, int quantity, float term) {
    // One timer serves all kinds, so a new kind must not wait for the old one's term. The -1
    // erases the kind's upgrade key and resets its level in memory, so this is for kinds that have
    // no upgrades.
    if (term_from_last_saved_item() > term || quantity == 0 || kind != _last_item_kind) SaveGunItem(kind, quantity, -1);
}

}  // namespace vorn
