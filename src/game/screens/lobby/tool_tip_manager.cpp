/*
 * Grades the player's skills, ammunition and weapon handling, so that a caller can tell what to
 * point the player to next. UpdateSkillAll and UpdateBulletAll store their results in arrays, and
 * the query methods read those, so an answer is as old as the last update. Check_Smile mixes the
 * two: it grades the weapon afresh but takes the skill results from the array, so UpdateSkillAll
 * has to run first. checkNewWeapon uses no stored result.
 */
#include "game/screens/lobby/tool_tip_manager.h"

#include <ranges>

#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/progression/vorn_buff.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/weapon_catalogue.h"
#include "game/screens/lobby/tool_tip.h"

namespace vorn {
namespace {

using SkillResult = ToolTipManager::ResultCheckSkill;
using BulletResult = ToolTipManager::ResultCheckBullet;

// The first test that fails decides, so a skill short of both XP and coins reports Need_XP. A lack
// of gems ends as None, because the enum has no result for it; an unexpected kind is logged and
// then also gives None.
SkillResult check_skill(Ref<VornSkill> skill, int stage_level) {
    if (skill->cur_level() >= stage_level || skill->IsFull()) return SkillResult::None;
    if (!skill->checkOtherSkills()) return SkillResult::Need_OtherSkill;
    if (!DontDestroyRes::DoYouHaveXP(VornXP::Auto_Spec(skill->cur_level()))) return SkillResult::Need_XP;
    const VornItem::KIND lacking = hub()->DoYouHaveNeed(skill->GetNeedToLevelUp());
    // UNKNOWN means here that no item is lacking, so the last condition for the level-up is met.
    if (lacking == VornItem::KIND::UNKNOWN) return SkillResult::HaveTo_LevelUp;
    if (lacking == VornItem::KIND::COIN) return SkillResult::NEED_COIN;
    if (lacking != VornItem::KIND::GEM) log_unhandled(lacking);
    return SkillResult::None;
}

// Negative when the skill, buff included, is below the weapon's level: skill 3 with 2 buff levels
// against level 7 gives -2, which lowers the aim and speed and lengthens the reload.
float levels_ahead(Ref<VornSkill> skill, int buff_levels, const VornWeapon& weapon) {
    return static_cast<float>(skill->cur_level() + buff_levels - weapon.GetApplyLevel());
}

Smile grade_aim(const VornWeapon& weapon) {
    constexpr float fair_chance = .85f;
    const Ref<VornBuff_Eagle> eagle = DontDestroyRes::Buff_EAGLE;
    const float ahead = levels_ahead(DontDestroyRes::Skill_AIM, eagle->is_active() ? eagle->aim_add_level : 0, weapon);
    // The floor keeps a low skill from pushing the chance under spec_aim_Min. With D .7, A .05 and
    // 2 levels ahead the chance is .8, which is Bad if MAX_DICE is higher, since NotBad needs more
    // than .85.
    const float chance = std::max(weapon.spec_aim_D + weapon.spec_aim_A * ahead, weapon.spec_aim_Min);
    if (chance >= DontDestroyRes::Skill_AIM->MAX_DICE) return Smile::Happy;
    return chance > fair_chance ? Smile::NotBad : Smile::Bad;
}

Smile grade_speed(const VornWeapon& weapon) {
    const Ref<VornSkill_SPEED> skill = DontDestroyRes::Skill_SPEED;
    const Ref<VornBuff_Cheetah> cheetah = DontDestroyRes::Buff_CHEETAH;
    const float ahead = levels_ahead(skill, cheetah->is_active() ? cheetah->speed_add_level : 0, weapon);
    const float speed = weapon.spec_speed_D + weapon.spec_speed_A * ahead;
    if (speed < skill->stop_speed) return Smile::Bad;
    if (speed > skill->run_max) return Smile::Happy;
    return speed >= skill->run_min ? Smile::NotBad : Smile::Bad;
}

Smile grade_reload(const VornWeapon& weapon) {
    const float seconds =
        weapon.spec_reload_D - weapon.spec_reload_A * levels_ahead(DontDestroyRes::Skill_RELOAD, 0, weapon);
    if (seconds <= weapon.spec_reload_Min) return Smile::Happy;
    if (seconds >= weapon.spec_reload_Max) return Smile::Bad;
    // The returns above leave seconds strictly between Min and Max, so the divisor is not zero and
    // the result lies between 0 and 1. With Min 1 and Max 3, 1.4 seconds gives .2 and Happy, 1.8
    // gives .4 and NotBad, 2.2 gives .6 and Bad.
    const float slowness = (seconds - weapon.spec_reload_Min) / (weapon.spec_reload_Max - weapon.spec_reload_Min);
    if (slowness > .5f) return Smile::Bad;
    return slowness > .25f ? Smile::NotBad : Smile::Happy;
}

BulletResult IsNotEnoughBullet(VornWeapon::WK_KIND family, int& total) {
    total = 0;
    const Ref<VornWeapon> weapon = hub()->searchWeapon_fromMyInven(family);
    if (!weapon) return BulletResult::NotUsing;
    for (const Ref<VornBullet> bullet : weapon->enable_bullet_item() | std::views::reverse) {
        // An infinite bullet ends the count early, so total then holds only what was added before
        // it.
        if (bullet->infinite) return BulletResult::Enough;
        total = truncate_to_int(static_cast<double>(total) + bullet->quantity());
    }
    // The limit itself is enough: an assault rifle with 299 rounds gives Need, with 300 Enough.
    const int enough = family == VornWeapon::WK_KIND::WK_ASSULT_RIFLE ? 300 : 100;
    return total < enough ? BulletResult::Need : BulletResult::Enough;
}

}  // namespace

REGISTER_COMPONENT(ToolTipManager)

void ToolTipManager::UpdateSkillAll(int stage_level) {
    for (std::size_t i = 0; i < rated_skills.size(); ++i) {
        skill_result[i] = check_skill(hub()->searchSkill(rated_skills[i]), stage_level);
    }
}

// A skill outside rated_skills throws: find returns the end, and at() rejects that offset.
SkillResult ToolTipManager::result_of(VornSkill::KIND skill) const {
    return skill_result.at(std::ranges::find(rated_skills, skill) - rated_skills.begin());
}

bool ToolTipManager::any_skill_is(ResultCheckSkill result) const {
    return std::ranges::count(skill_result, result) > 0;
}

Ref<VornSkill> ToolTipManager::Check_Smile(Ref<VornWeapon> best_weapon) const {
    const std::array grades{std::pair{VornSkill::KIND::AIM, grade_aim(*best_weapon)},
                            std::pair{VornSkill::KIND::SPEED, grade_speed(*best_weapon)},
                            std::pair{VornSkill::KIND::LOAD_MAGAZINE, grade_reload(*best_weapon)}};
    // Two passes let a Bad grade win over a NotBad one; within a pass the order is aim, speed,
    // reload. If aim is NotBad and reload Bad, and both can be raised, the reload skill is
    // returned.
    for (const Smile worst : {Smile::Bad, Smile::NotBad}) {
        for (const auto& [skill, grade] : grades) {
            if (grade == worst && result_of(skill) == SkillResult::HaveTo_LevelUp) return hub()->searchSkill(skill);
        }
    }
    return nullptr;
}

void ToolTipManager::UpdateBulletAll() {
    for (std::size_t i = 0; i < rated_families.size(); ++i) {
        need_bullet_result[i] = IsNotEnoughBullet(rated_families[i], total_bullet[i]);
    }
}

Ref<VornWeapon> ToolTipManager::checkNewWeapon() const {
    for (const Ref<VornWeapon> weapon : shop_weapons()) {
        if (weapon->IsEnableToSelect() && weapon->CheckNeedSkill()) return weapon;
    }
    return nullptr;
}

}  // namespace vorn
