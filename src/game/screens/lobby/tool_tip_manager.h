#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/prelude.h"

namespace vorn {

class ToolTip;

/// Rates the player's skills, weapons and ammunition against the stage that is next.
class ToolTipManager : public Component {
    COMPONENT(ToolTipManager, Component)

    ENUM(ResultCheckSkill, None, Need_OtherSkill, Need_XP, NEED_COIN, HaveTo_LevelUp);
    ENUM(ResultCheckBullet, None, Enough, Need, NotUsing);

    static constexpr std::array rated_skills{VornSkill::KIND::HP, VornSkill::KIND::AIM, VornSkill::KIND::SPEED,
                                             VornSkill::KIND::LOAD_MAGAZINE, VornSkill::KIND::WEAPON_SKILL};
    static constexpr std::array rated_families{VornWeapon::WK_KIND::WK_PISTOL, VornWeapon::WK_KIND::WK_ASSULT_RIFLE,
                                               VornWeapon::WK_KIND::WK_SHOTGUN};

    Ref<ToolTip> new_weapon_tooltip_template;
    Ref<ToolTip> skill_tooltip_template;
    Ref<ToolTip> equip_w_tooltip_template;
    Ref<ToolTip> bullet_tooltip_template;
    Ref<ToolTip> darkportal_tooltip_template;
    Ref<ToolTip> treasure_tooltip_template;
    FIELDS(new_weapon_tooltip_template, skill_tooltip_template, equip_w_tooltip_template, bullet_tooltip_template,
           darkportal_tooltip_template, treasure_tooltip_template)

    // In the order of `rated_skills` and `rated_families`.
    std::array<ResultCheckSkill, 5> skill_result{};
    std::array<ResultCheckBullet, 3> need_bullet_result{};
    std::array<int, 3> total_bullet{};

    void UpdateSkillAll(int stage_level);
    ResultCheckSkill result_of(VornSkill::KIND skill) const;
    bool any_skill_is(ResultCheckSkill result) const;
    /// A skill that can be raised and that handles the weapon poorly, by the last `UpdateSkillAll`; or none.
    Ref<VornSkill> Check_Smile(Ref<VornWeapon> best_weapon) const;
    void UpdateBulletAll();
    bool lacks_bullets(std::size_t family) const { return need_bullet_result.at(family) == ResultCheckBullet::Need; }
    /// An owned weapon that still waits for a skill level, or none.
    Ref<VornWeapon> checkNewWeapon() const;
};

}  // namespace vorn
