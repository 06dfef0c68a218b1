#pragma once

#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_wealth.h"
#include "game/combat/progression/dungeon_access.h"
#include "game/combat/progression/vorn_buff.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/foundation/hub/game_control.h"
#include "game/services/saves/player_select_info.h"

namespace vorn {

class ADRewardInfo;
class CostumeManager;
class GraphicQualityManager;
class KespWeponManager;
class MailBoxManager;
class MorvathAD;
class PlayerDeathInfo;
class PlayerKespChAI;
class TutorialManager;
class VornCostume;
class VornDebuffManager;
class VornNoti;
class VornSectorManager;
class WeaponManager;

NAMESPACE_ENUM(ResultCostume, NotCostume, Already, Success);

/// The hub: made once, it outlives every scene and holds the player and all that the player owns.
class DontDestroyRes : public Component {
    COMPONENT(DontDestroyRes, Component)

    using bulletFullCallback = Callback<void()>;

    static constexpr VornItem::KIND FIRST_DEFAULT_WEAPON = VornItem::KIND::PISTOL_STD_00;
    static constexpr int FIRST_DEFAULT_COIN = 0;
    static constexpr std::string_view DISK_KEY_AUTO_AIM = "vorn_auto_aim";

    Ref<WeaponManager> weapon_manager_template;  // optional
    Ref<VornNoti> noti_template;                 // optional
    Ref<PlayerKespChAI> player_template;
    Ref<KespWeponManager> kesp_weapon_manager;
    Ref<VornSectorManager> sector_manager;
    std::vector<Ref<VornSkill>> skill_arrs;
    Ref<VornXP> xp_info;
    std::vector<Ref<VornBuff>> buff_arrs;
    Ref<PlayerDeathInfo> player_death_info;
    std::vector<Ref<VornItem>> item_infos;  // the item table
    Ref<CostumeManager> costume_manager;
    Ref<VornDebuffManager> debuff_manager;
    Ref<TutorialManager> tutorial_manager;
    Ref<MorvathAD> qv_AD;
    Ref<ADRewardInfo> ad_reward_info;
    Ref<MailBoxManager> mailbox_manager;  // optional
    FIELDS(weapon_manager_template, noti_template, player_template, kesp_weapon_manager, sector_manager, skill_arrs,
           xp_info, buff_arrs, player_death_info, item_infos, costume_manager, debuff_manager, tutorial_manager, qv_AD,
           ad_reward_info, mailbox_manager)

    Ref<PlayerKespChAI> player_inst;  // inactive between stages
    Ref<VornNoti> noti_inst;
    PlayerSelectInfo player_select_info;
    UnlimitPlayInfo unlimit_play_info;
    TreasurePlayerInfo treasure_play_info;
    std::shared_ptr<GraphicQualityManager> graphic_quality_manager;
    bulletFullCallback bullet_is_full_func;  // while set, it replaces the notice of a full magazine

    static inline Ref<VornWealth> MY_COIN, MY_GEM, MY_XP;
    static inline Ref<VornSkill_AIM> Skill_AIM;
    static inline Ref<VornSkill_SPEED> Skill_SPEED;
    static inline Ref<VornSkill_HP> Skill_HP;
    static inline Ref<VornSkill_WEAPON> Skill_WEAPON;
    static inline Ref<VornSkill_RELOAD> Skill_RELOAD;
    static inline Ref<VornBuff_Eagle> Buff_EAGLE;
    static inline Ref<VornBuff_Cheetah> Buff_CHEETAH;
    static inline Ref<VornBuff_FlackSuit> Buff_FLACK;
    static inline Ref<VornBuff_Roman> Buff_ROMAN;

    // ---- Boot: dont_destroy_res.cpp ----
    /// Empty until a scene has made the hub.
    static Ref<DontDestroyRes> Instance();
    static bool IsAlreadyExit();
    /// Makes and boots the hub unless it exists or there is no template. True when it did.
    static bool make_once(Ref<DontDestroyRes> hub_template);
    void Init();
    /// Reads everything again, after the cloud copy has replaced the save.
    void RestartNow();
    void resetPlayer();
    static bool is_auto_aim() { return _auto_aim; }
    static void loadDisk_AimStyle();
    static void Change_N_SaveDisk_AimStyle(bool auto_aim);

    // ---- Scenes, loaded behind the shut curtain: dont_destroy_res_scenes.cpp ----
    void load_stage_scene_ForScenario();
    /// Begins with the stage's first random room, when it has rooms.
    void load_stage_scene_ForScenario_WithRandomRoom();
    void load_stage_scene_ForTheme();
    void load_stage_scene_ForUnlimit();
    void load_stage_scene_ForTreasure();
    /// After a room: the next room, a themed stage, or the stage's own scene.
    void load_next_scene();
    void load_top_scene();

    // ---- Items and prices: dont_destroy_res_wealth.cpp ----
    Ref<VornItem> searchItemInfo(VornItem::KIND kind) const;
    int quantityWMType(VornItem::KIND kind) const;
    static bool IsEnoughCoin(int need_coin) { return MY_COIN->quantity() >= need_coin; }
    static bool IsEnoughGem(int need_gem) { return MY_GEM->quantity() >= need_gem; }
    static bool DoYouHaveXP(int need_xp) { return MY_XP->quantity() >= need_xp; }
    /// The kind of the first cost that the player lacks; UNKNOWN when the price can be paid.
    VornItem::KIND DoYouHaveNeed(std::span<const ItemNeed> price) const;
    /// Ask DoYouHaveNeed first. A cost that is no wealth stops the payment, and the earlier ones stay paid.
    static bool PayNow(std::span<const ItemNeed> price);
    static bool PayNow(const ItemNeed& cost);

    // ---- Weapons: dont_destroy_res_weapons.cpp ----
    /// At most one weapon of each family.
    const std::vector<Ref<VornWeapon>>& my_inven() const { return _my_inven; }
    Ref<VornWeapon> equipped_weapon_item() const { return _equipped_weapon_info; }
    Ref<VornBullet> equipped_bullet_item() const { return _equipped_bullet_info; }
    Ref<VornWeapon> searchBestWeapon_fromMyInven() const;
    Ref<VornWeapon> searchHaveBulletWeapon_fromMyInven() const;
    Ref<VornWeapon> searchWeapon_fromMyInven(VornWeapon::WK_KIND family) const;
    bool searchWeapon_fromMyInven(VornItem::KIND kind) const;
    Ref<VornWeapon> searchEnableInfiniteWeapon_topscene() const;
    Ref<VornWeapon> searchEnableBestWeapon() const;
    /// Whether it is a weapon that the player owns.
    bool IsValidWeapon(VornItem::KIND kind) const;
    /// Takes the place of its family's weapon; with `need_high_level`, only of one that is no better.
    bool insertMyInven(Ref<VornWeapon> weapon, bool need_high_level);
    /// With `is_need_bullet`, the remembered ammunition is passed over when it is used up.
    bool Change_N_Save_CurrentWeaponItem(Ref<VornItem> item, bool is_need_bullet);
    /// In a stage: nothing is stored.
    bool ChangeCurrentWeaponItem(Ref<VornWeapon> weapon);
    bool changeCurrentBulletByUserSelect(bool is_need_bullet);
    void changeAuto_CurrentBulletByWeapon();
    bool tryToChangeCurrentBulletItemInfo(Ref<VornBullet> bullet);
    void remove_all_justFieldItem_fromMyInven();

    // ---- Costumes: dont_destroy_res_costumes.cpp ----
    /// One for each slot, and at the end a picked-up costume that awaits the player's decision.
    const std::vector<Ref<VornCostume>>& my_costume() const { return _my_costume; }
    bool IsAlreadyTriedOn(VornItem::KIND slot) const;
    bool IsAlreadyTriedOn(Ref<VornCostume> costume) const;
    /// Lists the costume without putting it on.
    ResultCostume InsertMyCostume(Ref<VornItem> item);
    bool RemoveMyCostume(Ref<VornCostume> costume);
    void SwapCostume(Ref<VornCostume> new_costume, Ref<VornCostume> cur_costume);
    struct CostumeChoice {
        Ref<VornCostume> new_costume;
        Ref<VornCostume> cur_costume;  // empty when the slot holds nothing else
    };
    CostumeChoice GetNew_n_old_Costume() const;

    // ---- The player's numbers: dont_destroy_res_specs.cpp ----
    float calculateSpecHP() const;
    float calculateSpecAIM() const;
    float calculateSpecSPEED() const;
    /// Also grades the reload skill.
    float calculateSpecRELOAD() const;
    /// The damage of one projectile.
    float calculateSpecPOWER() const;
    void applyWeaponSpec();
    void applyCostumeSpec();
    /// Fills the hit points only outside a stage.
    void setPlayerSpecToMax();
    int GetAutoTargetLevel() const;
    Ref<VornSkill> searchSkill(VornSkill::KIND kind) const;
    Ref<VornBuff> searchBuff(VornBuff::KIND kind) const;
    /// The first requirement that is not met.
    std::optional<SkillNeed> DoYouHaveNeed(std::span<const SkillNeed> need_skill) const;
    static bool IsMyHP_XPFull();
    /// Empty when every weight is 0.
    Ref<VornBuff> DiceRandomBuff();

    // ---- Shots and reloads: dont_destroy_res_shots.cpp ----
    bool DoYouHaveNoCurrentBullet() const { return _equipped_bullet_info->DoYouHaveNothing(); }
    void callbackPlayerShotNow(Vec3 world_shot_point, Vec3 world_forward);
    void callbackPlayerReloadSound_n_Visual(float reloading_time);
    void callbackPlayerReloadFinished();
    void showTextNoBullet();
    /// At the start of a stage: passes from used-up ammunition to other that the weapon takes.
    void Check_N_ChangeBullet();
    /// The reload button. False while a reload runs.
    bool TryToReloadNow();

private:
    struct KeptTarget;

    void on_start() override;

    void make_managers();
    void init_item_table();
    void createPlayer();
    /// True when the first weapon had to be granted.
    bool setHaveItemInfo();
    void grant_first_weapon(Ref<VornWeapon> weapon);
    void setSkillInfo();
    void setBuffInfo();

    void leave_stage();
    void enter_dungeon(const std::string& scene_name, std::string_view what);
    void fall_back_to_top_scene(std::string_view what);

    std::vector<Ref<VornWeapon>> table_weapons() const;
    void setMyInven();
    VornItem::KIND weapon_to_equip_at_boot() const;
    bool equip_weapon(Ref<VornWeapon> weapon, bool is_need_bullet, std::string_view caller);
    void equip_bullet(Ref<VornBullet> bullet);

    void setMyCostume();
    void check_n_applyNewbieCostume();
    void check_Head_to_hide_or_not();
    bool wear_if_slot_is_free(Ref<VornCostume> costume);
    void attach_parts(Ref<VornCostume> costume);
    void finish_dressing();

    void SkillLevelUpCompleted(VornSkill::KIND kind, int level);
    void BuffNowCompleted(VornBuff::KIND kind, int remain_min);
    void WeaponUpgradeNowCompleted(VornItem::KIND kind);
    void callbackApplySlowDownDebuff();
    void apply_moves();
    void apply_max_hp();
    void apply_reload_time();
    void apply_bullet_power();

    void decreaseOneBullet();
    /// The direction to the target, which is kept for as long as it stays in front.
    std::optional<Vec3> checkAutoTargetAsUserIntended(Vec3 start_pos, Vec3 dir_normal, float range);
    void launch_projectile(Vec3 position, Vec3 forward, float distance, bool is_miss);
    void playFireSound_N_CameraMoving(bool is_miss);
    void showMissEff();
    void showReloadTime(float reload_time);
    Routine autoChangeBulletOrWeapon();
    /// Other ammunition with stock, when the equipped one is used up.
    Ref<VornBullet> replacement_bullet() const;

    static inline Ref<DontDestroyRes> _instance;
    static inline bool _auto_aim = false;

    std::vector<Ref<VornWeapon>> _my_inven;
    std::vector<Ref<VornCostume>> _my_costume;
    Ref<VornWeapon> _equipped_weapon_info;
    Ref<VornBullet> _equipped_bullet_info;
    std::shared_ptr<KeptTarget> _last_auto;
};

}  // namespace vorn
