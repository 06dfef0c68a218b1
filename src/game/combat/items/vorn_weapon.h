#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_skill.h"

namespace vorn {

class KespWeapon;
class KespWeponManager;
class NormalPlane;
class VornBullet;
class Weapon;

/// A weapon that the player can own (quantity 1) and upgrade.
class VornWeapon : public VornItem {
    COMPONENT(VornWeapon, VornItem)

    ENUM(WK_KIND, none = -1, WK_STD_PISTOL, WK_PISTOL, WK_ASSULT_RIFLE, WK_SHOTGUN, WK_MACHINE_GUN, WK_ROCKET,
         WK_FLAMETHROWER, Max);
    using callbackUpgradeCompleted = Callback<void(KIND)>;
    struct Stars {
        int grade;
        int number;  // 1 to 5
    };

    std::string shell_weapon_tag;  // the model, in KespWeponManager
    Ref<Object> aim_line_template;
    WK_KIND wk_kind = WK_KIND::none;
    // D is the value while the skill matches the weapon's level; A is the gain for each level that the skill is ahead.
    float spec_speed_D = 0.f, spec_speed_A = 0.f;
    float spec_aim_D = 0.f, spec_aim_A = 0.f, spec_aim_Min = 0.f;
    float spec_reload_D = 0.f, spec_reload_A = 0.f, spec_reload_Min = 0.f, spec_reload_Max = 0.f;  // seconds
    int target_level = -1;
    int max_upgrade_level = 0;
    float add_damage_factor = 0.f;
    Ref<Weapon> weapon_shot_info;  // it is the player's weapon while this one is equipped
    std::vector<SkillNeed> need_skill;
    std::vector<ItemNeed> buy_price;
    FIELDS(shell_weapon_tag, aim_line_template, wk_kind, spec_speed_D, spec_speed_A, spec_aim_D, spec_aim_A,
           spec_aim_Min, spec_reload_D, spec_reload_A, spec_reload_Min, spec_reload_Max, target_level,
           max_upgrade_level, add_damage_factor, weapon_shot_info, need_skill, buy_price, _enable_bullet_item)

    callbackUpgradeCompleted callback_upgrade_completed_func;

    static bool IS_JUST_FIELD(WK_KIND family);
    void check_content(ContentCheck& check) const override;
    static bool IS_AUTO_TARGET(WK_KIND family);
    /// Empty for a family without such an icon.
    static Ref<NormalPlane> CreateDefaultIcon(Ref<NormalPlane> old, WK_KIND family);
    static Ref<NormalPlane> CreateGrayIcon(Ref<NormalPlane> old, WK_KIND family);
    static int autoCostXP(int target_level, int upgrade_level);
    static int autoCostCoin(int target_level, int upgrade_level);
    static int autoCostGem(int upgrade_level);

    TYPE item_type() const override { return TYPE::WEAPON; }
    /// Finds the model and the ammunition and works out the damage. Every item must have had its `init`.
    void setAuto(Ref<KespWeponManager> shell_manager, std::span<const Ref<VornItem>> item_table);

    /// These set the quantity to 1 and to 0, whatever the amount.
    void increase_n_save_Quantity(int amount) override;
    void decrease_n_save_Quantity(int amount) override;
    /// Field-only ammunition goes with it.
    void zero_n_save_Quantity();
    bool IsEnableToSelect() const { return quantity() > 0; }
    /// The first requirement that the player's skills do not meet.
    std::optional<SkillNeed> CheckNeedSkill() const;

    int GetApplyLevel() const { return target_level + _upgrade_level; }
    int only_target_level() const { return target_level; }
    int upgrade_level() const { return _upgrade_level; }
    Stars CalculateStar() const;
    std::vector<ItemNeed> GetCostToUpgrade() const;
    /// For the loader: nothing is stored.
    void setUpgradeLevel(int level);
    /// The caller has paid.
    void upgrade_n_save();
    std::string GetUserSeeLevelUpSuccess() const;

    float damage_per_one_bullet() const { return _damage_per_one_bullet; }
    float getDamageByApplyLevel_n_CountPerRound() const;
    float getDamagePerRound() const;

    Ref<KespWeapon> weapon_shell() const { return _weapon_shell; }
    /// Found in a stage and lost when it is left.
    bool is_just_field() const { return _is_just_field; }
    bool is_auto_target() const { return _enable_auto_target; }

    const std::vector<Ref<VornBullet>>& enable_bullet_item() const { return _enable_bullet_item; }
    bool is_infinite_bullet() const { return _is_infinite_bullet; }
    bool IsEnableBulletItem(KIND bullet_kind) const;
    /// The last listed ammunition that has stock.
    Ref<VornBullet> Search_HaveOtherBullets(Ref<VornBullet> except) const;
    bool DoYouHaveBullets() const;

private:
    void collect_bullets(std::span<const Ref<VornItem>> item_table);
    void store() const;

    Ref<KespWeapon> _weapon_shell;
    bool _is_just_field = false;
    bool _enable_auto_target = true;
    std::vector<Ref<VornBullet>> _enable_bullet_item;  // left empty by content, it is the family's, in table order
    bool _is_infinite_bullet = false;
    float _damage_per_one_bullet = 0.f;
    int _upgrade_level = 0;
};

}  // namespace vorn
