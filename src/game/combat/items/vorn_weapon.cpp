/*
 * Prepares a weapon from its content, then handles its ownership, upgrades, damage and choice of
 * ammunition. setAuto comes first: it caches the model, the damage of one bullet, the family flags
 * and the list of usable ammunition, which the later queries read. The target level and the
 * upgrade level add up to the apply level, which drives both damage and stars. A change of upgrade
 * level therefore refreshes the cached damage before the callback runs. Ownership is a quantity of
 * 1 or 0, and store writes it together with the upgrade level.
 */
#include "game/combat/items/vorn_weapon.h"

#include "engine/scene/content_check.h"
#include "game/characters/player/kesp_weapon.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/array_util.h"
#include "game/services/saves/user_data_manager.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

// By family.
constexpr std::string_view default_icons[] = {
    "ic_weapon_type_revolver", "ic_weapon_type_pistol", "ic_weapon_type_ar",  "ic_weapon_type_shotgun",
    "ic_weapon_type_mg",       "ic_weapon_type_rocket", "ic_weapon_type_fire"};
// The list stops at the shotgun, index 3, so create_icon gives null for the machine gun, index 4,
// and the families after it.
constexpr std::string_view gray_icons[] = {"wps_weapon_type_revolver_gray", "wps_weapon_type_pistol_gray",
                                           "wps_weapon_type_ar_gray", "wps_weapon_type_shotgun_gray"};

Ref<NormalPlane> create_icon(Ref<NormalPlane> old, std::span<const std::string_view> icons,
                             VornWeapon::WK_KIND family) {
    return has_index(icons, to_int(family)) ? QvDef::CreateIcon(old, icons[to_int(family)]) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(VornWeapon)

void VornWeapon::check_content(ContentCheck& check) const { check.refers(weapon_shot_info, "weapon_shot_info"); }

// A range test on the order of the enum: machine gun, rocket and flamethrower must stay next to
// each other, and a family inserted between them would become field-only too.
bool VornWeapon::IS_JUST_FIELD(WK_KIND family) {
    return family >= WK_KIND::WK_MACHINE_GUN && family <= WK_KIND::WK_FLAMETHROWER;
}

bool VornWeapon::IS_AUTO_TARGET(WK_KIND family) {
    return family != WK_KIND::WK_ROCKET && family != WK_KIND::WK_FLAMETHROWER;
}

Ref<NormalPlane> VornWeapon::CreateDefaultIcon(Ref<NormalPlane> old, WK_KIND family) {
    return create_icon(old, default_icons, family);
}

Ref<NormalPlane> VornWeapon::CreateGrayIcon(Ref<NormalPlane> old, WK_KIND family) {
    return create_icon(old, gray_icons, family);
}

void VornWeapon::setAuto(Ref<KespWeponManager> shell_manager, std::span<const Ref<VornItem>> item_table) {
    const std::string& name = object().name();
    if (wk_kind == WK_KIND::none) Log::error("[NEED] {}>>> 'wk_kind' should not be 'none'", name);
    _weapon_shell = shell_manager->searchWeaponInfo(shell_weapon_tag);
    if (!_weapon_shell) {
        Log::error("[NEED] {}, <{}>   It's failed to search in 'weapon_infos' of KespWeponManager!", name,
                   shell_weapon_tag);
    }
    // After this return the cached damage, the family flags and the ammunition list keep the
    // values they had before the call.
    if (target_level < 0) return Log::error("[NEED] {}>>> 'target_level' should be greater than '0'", name);

    _damage_per_one_bullet = getDamageByApplyLevel_n_CountPerRound();
    _is_just_field = IS_JUST_FIELD(wk_kind);
    _enable_auto_target = IS_AUTO_TARGET(wk_kind);
    // A list that content has filled takes precedence over the table. The test also keeps a second
    // call from adding the same ammunition twice.
    if (_enable_bullet_item.empty()) collect_bullets(item_table);
    for (const auto bullet : _enable_bullet_item) {
        if (bullet->infinite) _is_infinite_bullet = true;
        if (bullet->enable_wk_kind != wk_kind) {
            Log::error("[NEED] {} need right bullet! <{}> is wrong!", name, bullet->object().name());
        }
    }
}

void VornWeapon::collect_bullets(std::span<const Ref<VornItem>> item_table) {
    for (const auto item : item_table) {
        const auto bullet = item.as<VornBullet>();
        if (bullet && bullet->enable_wk_kind == wk_kind) _enable_bullet_item.push_back(bullet);
    }
}

// ---- Owning ----

void VornWeapon::increase_n_save_Quantity(int) {
    // With its level: a weapon that is found again must not lose the upgrades that were paid for.
    setQuantity(1);
    store();
}

void VornWeapon::decrease_n_save_Quantity(int) { set_and_store_quantity(0); }

void VornWeapon::zero_n_save_Quantity() {
    set_and_store_quantity(0);
    for (const auto bullet : _enable_bullet_item) {
        if (bullet->is_just_field()) bullet->zero_n_save_Quantity();
    }
}

void VornWeapon::store() const { UserDataManager::Instance()->SaveDiskItemRightNow(kind, quantity(), _upgrade_level); }

// A field-only weapon reports no unmet need, whatever need_skill lists.
std::optional<SkillNeed> VornWeapon::CheckNeedSkill() const {
    return _is_just_field ? std::nullopt : DontDestroyRes::Instance()->DoYouHaveNeed(need_skill);
}

// ---- Upgrading ----

VornWeapon::Stars VornWeapon::CalculateStar() const {
    constexpr int levels_per_grade = 18;
    constexpr int levels_per_star = 4;
    // Level 25 gives grade 25 / 18 = 1 and star 25 % 18 / 4 + 1 = 2. The fifth star covers just
    // two levels of a grade, those with remainder 16 or 17.
    return {GetApplyLevel() / levels_per_grade, GetApplyLevel() % levels_per_grade / levels_per_star + 1};
}

int VornWeapon::autoCostXP(int target_level, int upgrade_level) {
    const int next_level = target_level + upgrade_level + 1;
    // The operators run from left to right in whole numbers, so the price climbs by 40 at each
    // third level within a step. With target level 3, upgrade level 1 and a LEVEL_STEP above 5,
    // the next level is 5 and the price is 40 + 0 + 400 = 440.
    return next_level % VornXP::LEVEL_STEP / 3 * 40 + next_level / VornXP::LEVEL_STEP * 200 + 400;
}

int VornWeapon::autoCostCoin(int target_level, int upgrade_level) {
    return upgrade_level * 500 + target_level / VornXP::LEVEL_STEP * 1000 + 600;
}

// Gems are first charged at upgrade level 3, which is the fourth upgrade.
int VornWeapon::autoCostGem(int upgrade_level) { return upgrade_level >= 3 ? 2 : 0; }

std::vector<ItemNeed> VornWeapon::GetCostToUpgrade() const {
    std::vector<ItemNeed> price{{KIND::XP, autoCostXP(target_level, _upgrade_level)},
                                {KIND::COIN, autoCostCoin(target_level, _upgrade_level)}};
    if (const int gems = autoCostGem(_upgrade_level); gems > 0) price.push_back({KIND::GEM, gems});
    return price;
}

void VornWeapon::setUpgradeLevel(int level) {
    if (level == _upgrade_level) return;
    _upgrade_level = level;
    _damage_per_one_bullet = getDamageByApplyLevel_n_CountPerRound();
    callback_upgrade_completed_func(kind);
}

void VornWeapon::upgrade_n_save() {
    if (_upgrade_level >= max_upgrade_level) return Log::error("[IMPOSSIBLE] What's going on? {}", object().name());
    // The level has to change before store runs, because store writes the current one.
    setUpgradeLevel(_upgrade_level + 1);
    store();
}

std::string VornWeapon::GetUserSeeLevelUpSuccess() const { return localized("R_WEAPON"); }

// ---- Firing ----

float VornWeapon::getDamageByApplyLevel_n_CountPerRound() const {
    const auto shots = static_cast<float>(weapon_shot_info->fire_count_per_round());
    const float damage = VornSkill_HP::Auto_Spec(GetApplyLevel()) / shots * (1.f + add_damage_factor);
    // A base damage of 100 over 3 shots with no added factor becomes 33.333 for one bullet, so
    // getDamagePerRound then gives about 99.999, not 100.
    return std::trunc(damage * 1000.f) / 1000.f;  // the player sees whole thousandths
}

float VornWeapon::getDamagePerRound() const {
    return _damage_per_one_bullet * static_cast<float>(weapon_shot_info->fire_count_per_round());
}

bool VornWeapon::IsEnableBulletItem(KIND bullet_kind) const {
    return std::ranges::any_of(_enable_bullet_item,
                               [&](Ref<VornBullet> bullet) { return bullet->kind == bullet_kind; });
}

// The search runs from the back of the list, so later entries win. Passing null excludes nothing,
// which is how DoYouHaveBullets asks whether there is stock at all.
Ref<VornBullet> VornWeapon::Search_HaveOtherBullets(Ref<VornBullet> except) const {
    const auto found =
        std::find_if(_enable_bullet_item.rbegin(), _enable_bullet_item.rend(),
                     [&](Ref<VornBullet> bullet) { return bullet != except && !bullet->DoYouHaveNothing(); });
    return found == _enable_bullet_item.rend() ? nullptr : *found;
}

bool VornWeapon::DoYouHaveBullets() const { return static_cast<bool>(Search_HaveOtherBullets(nullptr)); }

}  // namespace vorn
