/*
 * Manages the weapons the player owns and the weapon and bullet in use. The inventory holds at
 * most one weapon per family (wk_kind), which setMyInven and insertMyInven both keep up. Each
 * change of weapon runs through equip_weapon, which asks the player object first, then updates the
 * inventory, picks a bullet and refreshes the specs. Change_N_Save_CurrentWeaponItem also writes
 * the inventory to disk, while ChangeCurrentWeaponItem leaves that out. The item table and
 * player_inst must be ready before any of this.
 */
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/services/saves/user_data_manager.h"

namespace vorn {
namespace {

using Weapons = std::vector<Ref<VornWeapon>>;

/// The first of the highest rank among those that qualify.
Ref<VornWeapon> best_of(const Weapons& weapons, auto qualifies, auto rank) {
    Ref<VornWeapon> best;
    for (const auto weapon : weapons) {
        // The test for an empty best comes first, so rank is not asked of a null weapon.
        // std::invoke lets callers pass lambdas, functions and member functions alike.
        if (std::invoke(qualifies, *weapon) && (!best || std::invoke(rank, *weapon) > std::invoke(rank, *best))) {
            best = weapon;
        }
    }
    return best;
}

// Pairs compare by their first part, then the second: level 6 beats level 5 in any family, and at
// equal level the higher family value wins.
auto level_then_family(const VornWeapon& weapon) { return std::pair(weapon.GetApplyLevel(), weapon.wk_kind); }

}  // namespace

// ---- Searching ----

Weapons DontDestroyRes::table_weapons() const {
    Weapons weapons;
    for (const auto item : item_infos) {
        // The table mixes kinds of items; the cast yields null for those that are not weapons.
        if (const auto weapon = item.as<VornWeapon>()) weapons.push_back(weapon);
    }
    return weapons;
}

Ref<VornWeapon> DontDestroyRes::searchBestWeapon_fromMyInven() const {
    return best_of(
        _my_inven, [](const VornWeapon&) { return true; }, level_then_family);
}

Ref<VornWeapon> DontDestroyRes::searchHaveBulletWeapon_fromMyInven() const {
    return best_of(_my_inven, &VornWeapon::DoYouHaveBullets, level_then_family);
}

Ref<VornWeapon> DontDestroyRes::searchWeapon_fromMyInven(VornWeapon::WK_KIND family) const {
    // One weapon per family makes the first match the only one.
    const auto found = std::ranges::find(_my_inven, family, &VornWeapon::wk_kind);
    return found == _my_inven.end() ? nullptr : *found;
}

bool DontDestroyRes::searchWeapon_fromMyInven(VornItem::KIND kind) const {
    return std::ranges::any_of(_my_inven, [&](Ref<VornWeapon> weapon) { return weapon->kind == kind; });
}

Ref<VornWeapon> DontDestroyRes::searchEnableInfiniteWeapon_topscene() const {
    const auto qualifies = [](const VornWeapon& weapon) {
        return weapon.is_infinite_bullet() && weapon.IsEnableToSelect();
    };
    // Ranked by level alone, so of two equal weapons the earlier in the table wins. The result can
    // be null, and callers have to handle that.
    const auto best = best_of(table_weapons(), qualifies, &VornWeapon::GetApplyLevel);
    if (!best) Log::error("[CHECK THIS & FATAL ERROR] searchEnableInfiniteWeapon :: failed!!!!");
    return best;
}

Ref<VornWeapon> DontDestroyRes::searchEnableBestWeapon() const {
    return best_of(table_weapons(), &VornWeapon::IsEnableToSelect, &VornWeapon::GetApplyLevel);
}

bool DontDestroyRes::IsValidWeapon(VornItem::KIND kind) const {
    // UNKNOWN is an ordinary "no choice" and gets no warning, unlike a kind that is missing from
    // the table or is no weapon. A weapon that cannot be selected is also refused silently.
    if (kind == VornItem::KIND::UNKNOWN) return false;
    const auto item = searchItemInfo(kind);
    if (const auto weapon = item.as<VornWeapon>()) return weapon->IsEnableToSelect();
    Log::warning("IsNeedSearchDefaultWeapon: {} {}", item ? "This is not 'VornItem.TYPE.WEAPON'" : "search failed..",
                 enum_name(kind));
    return false;
}

// ---- The inventory ----

bool DontDestroyRes::insertMyInven(Ref<VornWeapon> weapon, bool need_high_level) {
    // True means this kind is now in the inventory. A different weapon of the same family is
    // replaced, unless need_high_level is set and the newcomer is weaker: level 5 against 7 is
    // refused, 7 against 7 replaces.
    if (const auto present = searchWeapon_fromMyInven(weapon->wk_kind)) {
        if (present->kind == weapon->kind) return true;
        if (need_high_level && weapon->GetApplyLevel() < present->GetApplyLevel()) return false;
        std::erase(_my_inven, present);
    }
    _my_inven.push_back(weapon);
    return true;
}

void DontDestroyRes::setMyInven() {
    _my_inven.clear();
    for (const int kind : UserDataManager::Instance()->GetInvenList()) {
        // A damaged list may name any item, or a family twice.
        const auto weapon = searchItemInfo(static_cast<VornItem::KIND>(kind)).as<VornWeapon>();
        if (weapon && !searchWeapon_fromMyInven(weapon->wk_kind)) _my_inven.push_back(weapon);
    }
    // Equips without demanding stocked bullets. Success also saves the list, so entries dropped
    // above disappear from the disk too.
    Change_N_Save_CurrentWeaponItem(searchItemInfo(weapon_to_equip_at_boot()), false);
}

VornItem::KIND DontDestroyRes::weapon_to_equip_at_boot() const {
    // The player's last selection goes before the saved weapon. Neither has to be in the
    // inventory, as equip_weapon adds what it equips.
    for (const auto kind : {player_select_info.last_select_weapon(), UserDataManager::Instance()->GetCurrentWeapon()}) {
        if (IsValidWeapon(kind)) return kind;
    }
    const auto fallback = searchEnableInfiniteWeapon_topscene();
    return fallback ? fallback->kind : FIRST_DEFAULT_WEAPON;
}

void DontDestroyRes::remove_all_justFieldItem_fromMyInven() {
    // Quantities are zeroed before the erase, because afterwards these weapons can no longer be
    // reached through the inventory.
    for (const auto weapon : _my_inven) {
        if (weapon->is_just_field()) weapon->zero_n_save_Quantity();
    }
    std::erase_if(_my_inven, [](Ref<VornWeapon> weapon) { return weapon->is_just_field(); });

    const VornItem::KIND chosen = player_select_info.last_select_weapon();
    // The weapon in use may be one of those just removed, so another is equipped. Each successful
    // change saves the inventory itself; the explicit save at the end covers the case where both
    // attempts fail.
    if (IsValidWeapon(chosen) && Change_N_Save_CurrentWeaponItem(searchItemInfo(chosen), false)) return;
    if (Change_N_Save_CurrentWeaponItem(searchEnableInfiniteWeapon_topscene(), false)) return;
    UserDataManager::Instance()->SaveDiskInven();
}

// ---- Equipping ----

bool DontDestroyRes::Change_N_Save_CurrentWeaponItem(Ref<VornItem> item, bool is_need_bullet) {
    constexpr std::string_view caller = "Change_N_Save_CurrentWeaponItem";
    if (!item) {
        Log::error("[CHECK THIS] {} :: in in_weapon_info is null", caller);
        return false;
    }
    const auto weapon = item.as<VornWeapon>();
    if (!weapon) {
        Log::error("[CHECK THIS] {} :: This is not 'VornItem.TYPE.WEAPON', {}", caller, enum_name(item->kind));
        return false;
    }
    // A refused change returns before the save, so the disk keeps its former state.
    if (!equip_weapon(weapon, is_need_bullet, caller)) return false;
    UserDataManager::Instance()->SaveDiskInven();
    return true;
}

bool DontDestroyRes::ChangeCurrentWeaponItem(Ref<VornWeapon> weapon) {
    // Passing true means that the player's preferred bullet is taken only if some are in stock.
    if (!equip_weapon(weapon, true, "ChangeCurrentWeaponItem")) return false;
    QopStageR::Refresh_Magazine = true;
    return true;
}

bool DontDestroyRes::equip_weapon(Ref<VornWeapon> weapon, bool is_need_bullet, std::string_view caller) {
    // The player object decides first; if it refuses, weapon, inventory and bullet remain as they
    // were.
    if (!player_inst->ChangeWeaponItem(weapon)) {
        Log::error("[CHECK THIS] {} :: ChangeWeaponItem error! {}", caller, enum_name(weapon->kind));
        return false;
    }
    // Must be set before the steps below, since the bullet choice and the spec formulas read it.
    _equipped_weapon_info = weapon;
    // With false, a weaker weapon may replace a stronger one of its family, so the equipped weapon
    // is sure to be in the inventory.
    insertMyInven(weapon, false);
    QopStageR::Refresh_Weapon = true;
    if (!changeCurrentBulletByUserSelect(is_need_bullet)) changeAuto_CurrentBulletByWeapon();
    applyWeaponSpec();
    return true;
}

bool DontDestroyRes::changeCurrentBulletByUserSelect(bool is_need_bullet) {
    const VornItem::KIND kind = player_select_info.GetLastSelectBullet(_equipped_weapon_info->wk_kind);
    if (kind == VornItem::KIND::UNKNOWN) return false;
    const auto bullet = searchItemInfo(kind).as<VornBullet>();
    // Without is_need_bullet, a remembered bullet is accepted even at quantity 0. False tells
    // equip_weapon to fall back to the automatic choice.
    if (!bullet || (is_need_bullet && bullet->quantity() <= 0)) return false;
    equip_bullet(bullet);
    return true;
}

// Prefers a bullet in stock and otherwise takes the last in the weapon's list, even if none are
// left. An empty list leaves the equipped bullet unchanged.
void DontDestroyRes::changeAuto_CurrentBulletByWeapon() {
    const auto& bullets = _equipped_weapon_info->enable_bullet_item();
    const auto stocked = _equipped_weapon_info->Search_HaveOtherBullets(nullptr);
    if (stocked) return equip_bullet(stocked);
    if (bullets.empty()) {
        Log::error("[CHECK THIS] the item table has no bullet for weapon family {}",
                   enum_name(_equipped_weapon_info->wk_kind));
        return;
    }
    equip_bullet(bullets.back());
}

bool DontDestroyRes::tryToChangeCurrentBulletItemInfo(Ref<VornBullet> bullet) {
    // Accepts only a bullet from the equipped weapon's own list; any other leaves the present one
    // in place.
    if (std::ranges::count(_equipped_weapon_info->enable_bullet_item(), bullet) == 0) {
        Log::error("[IMPOSSIBLE] Algorithm is strange??? {}, {}", enum_name(_equipped_weapon_info->kind),
                   enum_name(bullet->kind));
        return false;
    }
    equip_bullet(bullet);
    return true;
}

void DontDestroyRes::equip_bullet(Ref<VornBullet> bullet) {
    // Set first, because apply_bullet_power both reads and writes through this bullet.
    _equipped_bullet_info = bullet;
    apply_bullet_power();
    QopStageR::Refresh_Bullet = true;
}

}  // namespace vorn
