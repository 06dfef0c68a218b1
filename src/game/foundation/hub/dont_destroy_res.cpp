/*
 * Builds the hub that lives across scenes and holds the item, skill and buff tables, the wealth
 * slots and the player. Init makes the managers, loads the saved data, applies it to the tables
 * and then creates the player and dresses it from them. RestartNow applies the saved data again
 * without rebuilding managers, item table or player. The hub also passes itself as the callback
 * target of skills, buffs, weapons and player, so their events come back here.
 */
#include "game/foundation/hub/dont_destroy_res.h"

#include "engine/storage/prefs.h"
#include "game/characters/player/kesp_weapon.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/debuffs/vorn_debuff_manager.h"
#include "game/combat/items/vorn_costume.h"
#include "game/combat/progression/player_death_info.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/platform/graphic_quality_manager.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/services/adverts/morvath_ad.h"
#include "game/services/game_service/game_center_manager.h"
#include "game/services/mail/mail_box_manager.h"
#include "game/services/notifications/vorn_noti.h"
#include "game/services/saves/user_data_manager.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/tutorials/tutorial_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {
namespace {

/// Fills the slot when the record is of the slot's class.
template <class Slot, class Record>
void offer(Ref<Slot>& slot, Ref<Record> record) {
    // A record of another class leaves the slot alone, so one record can be offered to every slot
    // in turn. Of two records of the same class the later one stays.
    if (const auto match = record.template as<Slot>()) slot = match;
}

}  // namespace

REGISTER_COMPONENT(DontDestroyRes)

Ref<DontDestroyRes> DontDestroyRes::Instance() {
    // Searches the scene until a hub is found and then keeps the reference; the result is null
    // while there is none.
    if (!_instance) _instance = Scene::find<DontDestroyRes>();
    return _instance;
}

bool DontDestroyRes::IsAlreadyExit() { return _instance || Scene::find<DontDestroyRes>(); }

bool DontDestroyRes::make_once(Ref<DontDestroyRes> hub_template) {
    // False means either no template or a hub already present. VornInit relies on true meaning a
    // fresh hub, to which it must still tell the stage.
    if (!hub_template || IsAlreadyExit()) return false;
    const auto hub = instantiate(hub_template);
    hub->Init();
    hub->tutorial_manager->LoadDiskAll();
    return true;
}

void DontDestroyRes::on_start() { object().keep_across_scenes(); }

// The order matters: texts and saved data come first, tables are set up before saved values are
// put into them, and the player comes before its inventory and costume.
void DontDestroyRes::Init() {
    make_managers();
    QvDef::getStaticStr();

    UserData::use_sectors(sector_manager);
    UserDataManager::Instance()->LoadAllFromDisk();
    // Needs the save loaded on the line before.
    ad_reward_info->SetFirst(UserDataManager::Instance()->GetRewardOneDay());
    player_select_info.LoadDisk();
    BasePlayerInfo::LoadDisk();
    player_death_info->LoadDisk();  // the title read its own record; a restart must not shed the penalty
    loadDisk_AimStyle();
    sector_manager->setCurrentStage();
    setSkillInfo();
    setBuffInfo();
    init_item_table();
    setHaveItemInfo();

    createPlayer();
    setMyInven();
    setMyCostume();

    if (mailbox_manager) mailbox_manager->loadDiskAll();
    GameCenterManager::LoadFromDisk();
}

// Leaves out disk loading and object creation, so it needs a hub that has been through Init.
void DontDestroyRes::RestartNow() {
    sector_manager->setCurrentStage();
    setSkillInfo();
    setBuffInfo();
    setHaveItemInfo();
    setMyInven();
    setMyCostume();
    ad_reward_info->SetFirst(UserDataManager::Instance()->GetRewardOneDay());

    switch (GameControl::Where_am_i) {
        case GameControl::Where::TopDungeon: return VornUI::Instance()->changeCurPage(VornView::TYPE::TOP_DUNGEON);
        case GameControl::Where::Top: return VornUI::Instance()->changeCurPage(VornView::TYPE::TOP);
        // Outside the two top places the data is still refreshed, but no page is opened.
        default: Log::error("Where am I? {}", enum_name(GameControl::Where_am_i));
    }
}

void DontDestroyRes::make_managers() {
    noti_inst = VornNoti::make_once(noti_template);
    graphic_quality_manager = std::make_shared<GraphicQualityManager>();
    qv_AD->Init();
    // Made here at the first boot and kept across scenes, so a later hub or scene finds the same
    // one.
    if (weapon_manager_template && !WeaponManager::IsAlreadyExit()) {
        const auto weapon_manager = instantiate(weapon_manager_template);
        weapon_manager->init();
        weapon_manager->object().keep_across_scenes();
    }
}

void DontDestroyRes::init_item_table() {
    kesp_weapon_manager->init();
    // All items are initialised before any weapon receives the list, so setAuto does not meet a
    // half-prepared table.
    for (const auto item : item_infos) item->init();
    for (const auto weapon : table_weapons()) {
        weapon->setAuto(kesp_weapon_manager, item_infos);
        weapon->callback_upgrade_completed_func = {this, &DontDestroyRes::WeaponUpgradeNowCompleted};
    }
    costume_manager->init();
}

void DontDestroyRes::setSkillInfo() {
    // Sorts the mixed list into typed slots and loads each saved level. The list must hold a
    // speed, an aim, a reload and an HP skill, because those slots are used below without a check.
    for (const auto skill : skill_arrs) {
        skill->init();
        offer(Skill_AIM, skill);
        offer(Skill_RELOAD, skill);
        offer(Skill_SPEED, skill);
        offer(Skill_HP, skill);
        offer(Skill_WEAPON, skill);
        skill->setCurLevel(UserDataManager::Instance()->GetSkillLevel(skill->GetKind()));
        skill->callback_levelup_completed_func = {this, &DontDestroyRes::SkillLevelUpCompleted};
    }
    // Bound last: the formulas need a weapon, which the first boot does not have yet.
    Skill_SPEED->callback_calculate_spce_func = {this, &DontDestroyRes::calculateSpecSPEED};
    Skill_AIM->callback_calculate_spce_func = {this, &DontDestroyRes::calculateSpecAIM};
    Skill_RELOAD->callback_calculate_spce_func = {this, &DontDestroyRes::calculateSpecRELOAD};
    Skill_HP->callback_calculate_spce_func = {this, &DontDestroyRes::calculateSpecHP};
}

void DontDestroyRes::setBuffInfo() {
    const auto save = UserDataManager::Instance();
    for (const auto buff : buff_arrs) {
        buff->init();
        offer(Buff_EAGLE, buff);
        offer(Buff_CHEETAH, buff);
        offer(Buff_FLACK, buff);
        offer(Buff_ROMAN, buff);
        buff->setRemainMin(save->GetBuffMin(buff->GetKind()));
        buff->callback_buffnow_completed_func = {this, &DontDestroyRes::BuffNowCompleted};
        // Saving goes straight to the data manager that supplied the remaining minutes, while
        // completion comes to the hub.
        buff->callback_just_save_func = {save, &UserDataManager::SaveDiskBuffMin};
    }
}

// Copies saved counts and levels into the item table, which must be initialised by then. Returns
// true when the player could not select the default weapon and was granted it.
bool DontDestroyRes::setHaveItemInfo() {
    for (const auto item : item_infos) {
        const auto [count, level] = UserDataManager::Instance()->GetItemData(item->kind);
        item->setQuantity(count);
        // Only a damaged save holds a level that cannot be bought.
        if (const auto weapon = item.as<VornWeapon>()) {
            // A saved level of 9 for a weapon whose highest is 5 becomes 5.
            weapon->setUpgradeLevel(std::min(level, weapon->max_upgrade_level));
        }
    }
    // Bound before the grant below, which reads the coins and gems.
    MY_COIN = searchItemInfo(VornItem::KIND::COIN).as<VornWealth>();
    MY_GEM = searchItemInfo(VornItem::KIND::GEM).as<VornWealth>();
    MY_XP = searchItemInfo(VornItem::KIND::XP).as<VornWealth>();

    const auto first_weapon = searchItemInfo(FIRST_DEFAULT_WEAPON).as<VornWeapon>();
    if (first_weapon->IsEnableToSelect()) return false;
    grant_first_weapon(first_weapon);
    return true;
}

void DontDestroyRes::grant_first_weapon(Ref<VornWeapon> weapon) {
    weapon->setQuantity(1);
    weapon->setUpgradeLevel(0);
    // Someone who owns coins or gems but lacks the default weapon is no newcomer: the weapon is
    // set up, but the starting coins are withheld.
    if (MY_COIN->quantity() > 0 || MY_GEM->quantity() > 0) {
        return Log::warning("[CHECK THIS] Is not newbie?????????????????????????????? {}, {}", MY_COIN->quantity(),
                            MY_GEM->quantity());
    }
    MY_COIN->increase_n_save_Quantity(FIRST_DEFAULT_COIN);
    weapon->increase_n_save_Quantity(1);
}

void DontDestroyRes::createPlayer() {
    // A second call keeps the existing player and its callbacks.
    if (player_inst) return;
    player_inst = instantiate(player_template);
    player_inst->object().keep_across_scenes();
    player_inst->init();
    player_inst->callback_Is_No_bullet = {this, &DontDestroyRes::DoYouHaveNoCurrentBullet};
    player_inst->callback_shot_now_func = {this, &DontDestroyRes::callbackPlayerShotNow};
    player_inst->callback_reload_sound_and_visual = {this, &DontDestroyRes::callbackPlayerReloadSound_n_Visual};
    player_inst->callback_reload_finished = {this, &DontDestroyRes::callbackPlayerReloadFinished};
    player_inst->callback_showTextNoBullet = {this, &DontDestroyRes::showTextNoBullet};
    player_inst->callback_debuff_slowdown_changed_func = {this, &DontDestroyRes::callbackApplySlowDownDebuff};
    // Switched off once wired up; whoever starts play must activate it.
    player_inst->object().set_active(false);
}

void DontDestroyRes::resetPlayer() {
    player_inst->resetNow();
    player_inst->object().set_active(false);
}

// The key's presence is the setting, and its value is not read. Turning auto aim off must
// therefore erase the key, since a stored 0 would still load as on.
void DontDestroyRes::loadDisk_AimStyle() { _auto_aim = Prefs::has(DISK_KEY_AUTO_AIM); }

void DontDestroyRes::Change_N_SaveDisk_AimStyle(bool auto_aim) {
    _auto_aim = auto_aim;
    if (!auto_aim) return Prefs::erase(DISK_KEY_AUTO_AIM);
    Prefs::set_int(DISK_KEY_AUTO_AIM, 1);
}

}  // namespace vorn
