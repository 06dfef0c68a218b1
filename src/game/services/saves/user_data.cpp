/*
 * Answers questions about the player record in memory and changes its parts, without touching the
 * store. The setters make an absent part on first use, so a part's presence tells that something
 * was set or read into it. Owned items live in a list searched by kind, through which both the
 * getter and the setter go.
 */
#include "game/services/saves/user_data.h"

#include "game/ui/text/localized_string_script.h"

namespace vorn {

std::string UserData::GetUserSeeVersionCode() const {
    if (GetVersionCode() < 0) return {};
    // Widened to 64 bits before the 1 is added, so a version of INT_MAX cannot overflow.
    return compose(localized("D_VERION"), std::int64_t{GetVersionCode()} + 1);
}

VornItem::KIND UserData::GetCurrentWeapon() const {
    return _inven_list.empty() ? VornItem::KIND::UNKNOWN : static_cast<VornItem::KIND>(_inven_list.front());
}

UserData::HaveItem UserData::GetHaveCurrentItem(VornItem::KIND kind) const {
    const auto place = searchHaveItem(to_int(kind));
    return place ? _have_item_list[*place] : HaveItem{};
}

bool UserData::IsAnyVaildData() const {
    const auto is_valid = [](const auto& part) { return part && part->IsValidData(); };
    return is_valid(_version_info) || is_valid(_stage_info) || is_valid(_wealth_info) || is_valid(_skill_info) ||
           is_valid(_buff_info) || std::ranges::any_of(_have_item_list, &HaveItem::IsValidData) ||
           !_inven_list.empty() || !_costume_list.empty();
}

// A part made by a setter starts with 0 for experience and levels, so it is valid from the start.
bool UserData::SkillInfo::IsValidData() const { return exp >= 0 || std::ranges::max(level) >= 0; }
// Fresh minutes are all -1, so one buff with 0 minutes or more makes the part valid.
bool UserData::BuffInfo::IsValidData() const { return std::ranges::max(data) >= 0; }

void UserData::DoReset() {
    // Only the fields of UserData are replaced; those of a derived class, such as save timers,
    // stay.
    UserData empty;
    empty._cloud_sync_time = _cloud_sync_time;
    *this = std::move(empty);
}

void UserData::keep_within(const Tops& tops) {
    // std::clamp needs its bounds in order, so a negative top counts as 0.
    const auto bounded = [](int value, int top) { return std::clamp(value, 0, std::max(top, 0)); };
    if (_stage_info && _stage_info->stage < 0) _stage_info->stage = 0;  // a stage that is gone: the sector's first
    if (_wealth_info) {
        _wealth_info->coin = bounded(_wealth_info->coin, INT_MAX);
        _wealth_info->zam = bounded(_wealth_info->zam, INT_MAX);
    }
    if (_skill_info) {
        _skill_info->exp = bounded(_skill_info->exp, INT_MAX);
        // A level below 0 is none, which the save leaves out.
        for (std::size_t kind = 0; kind < _skill_info->level.size(); ++kind) {
            int& level = _skill_info->level[kind];
            if (level >= 0) level = std::min(level, tops.skill_level(static_cast<VornSkill::KIND>(kind)));
        }
    }
    if (_buff_info) {
        // Rounded up, so a started minute counts: a full time of 90 seconds would give a top of 2.
        const int top = ceil_to_int(VornBuff::full_time / 60.f);
        for (int& minutes : _buff_info->data) minutes = minutes < 0 ? -1 : std::min(minutes, top);  // -1 is none
    }
    for (HaveItem& item : _have_item_list) {
        item.upgrade_level = bounded(item.upgrade_level, tops.upgrade_level(static_cast<VornItem::KIND>(item.kind)));
    }
}

void UserData::SetExp(int exp) { made(_skill_info).exp = exp; }
// The at() call throws for a kind outside the array, here and in SetBuffMin.
void UserData::SetSkillLevel(VornSkill::KIND kind, int level) { made(_skill_info).level.at(to_int(kind)) = level; }
void UserData::SetBuffMin(VornBuff::KIND kind, int minutes) { made(_buff_info).data.at(to_int(kind)) = minutes; }
void UserData::SetCoin(int coin) { made(_wealth_info).coin = coin; }
void UserData::SetZam(int zam) { made(_wealth_info).zam = zam; }
void UserData::SetRewardTimeOneDay(double reward_time_one_day) {
    made(_wealth_info).reward_time_one_day = reward_time_one_day;
}

void UserData::SetGunItem(VornItem::KIND kind, int quantity, int upgrade_level) {
    const auto place = searchHaveItem(to_int(kind));
    // Reusing the found entry keeps one entry for each kind. The whole entry is then overwritten,
    // so the caller must pass the upgrade level along with a new quantity.
    HaveItem& entry = place ? _have_item_list[*place] : _have_item_list.emplace_back();
    entry = {to_int(kind), quantity, upgrade_level};
}

std::optional<std::size_t> UserData::searchHaveItem(int kind) const {
    const auto entry = std::ranges::find(_have_item_list, kind, &HaveItem::kind);
    if (entry == _have_item_list.end()) return std::nullopt;
    return entry - _have_item_list.begin();
}

}  // namespace vorn
