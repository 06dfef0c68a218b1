/*
 * Turns the number that the hub's hook works out into what the game and the texts use: a bar
 * position, a hit chance, a reload time, a way of moving or hit points. Skills with a hook ask it
 * again whenever their level is set, so the hook has to be in place before that. A change from
 * elsewhere, such as a slowed player, needs its own call of calculateSpec. The hit-point skill
 * also sets its own conditions and prices for the next level.
 */
#include "game/combat/progression/vorn_skills.h"

#include <fmt/format.h>

#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"

namespace vorn {

REGISTER_COMPONENT(CalculatedSkill)
REGISTER_COMPONENT(VornSkill_AIM)
REGISTER_COMPONENT(VornSkill_RELOAD)
REGISTER_COMPONENT(VornSkill_SPEED)
REGISTER_COMPONENT(VornSkill_HP)
REGISTER_COMPONENT(VornSkill_WEAPON)
REGISTER_COMPONENT(BasicSkillPoint)
REGISTER_COMPONENT(SpecialSkill)

bool CalculatedSkill::fetch_spec(float bar_start, float bar_length) {
    // Without a hook the last value and bar position stay as they are.
    if (!callback_calculate_spce_func) return false;
    _spec_calculated = callback_calculate_spce_func();
    // For a reload of 3 seconds on the bar from 0.01 to 6, this gives 2.99 / 5.99, or about 0.5.
    // Values off either end stop at 0 or 1.
    _bar_ui_value = clamp01((_spec_calculated - bar_start) / bar_length);
    return true;
}

std::string VornSkill_AIM::GetUserSeeFinalString() const {
    return fmt::format("{}%", round_to_int(_spec_calculated * 100.f / MAX_DICE));
}

std::string VornSkill_RELOAD::GetUserSeeFinalString() const { return QvDef::ConvertVisualSec(_spec_calculated); }

// ---- Speed ----

void VornSkill_SPEED::calculateSpec(float debuff_factor) {
    if (!fetch_spec(walk_min, run_max - walk_min)) return;
    const float slowed = _spec_calculated * debuff_factor;
    const Gait full_walk{true, walk_max * debuff_factor, SpeedSmile::Great};
    const auto grade = [](float speed, float low, float high) {
        // The midpoint itself still counts as Bad: between 4 and 6, a speed of 5 is Bad and 5.1 is
        // NotBad.
        return speed > (low + high) / 2.f ? SpeedSmile::NotBad : SpeedSmile::Bad;
    };

    // The slowed speed picks the band, so a debuff can turn a runner into a walker or stop the
    // player. The tests build on each other: the last branch is left with speeds from stop_speed
    // up to just below run_min.
    if (slowed < stop_speed) {
        walk_ = run_ = {false, 0.f, SpeedSmile::Worst};
        SetSmile(Smile::Bad);
    } else if (slowed > run_max) {
        walk_ = full_walk;
        run_ = {true, run_max * debuff_factor, SpeedSmile::Great};
        SetSmile(Smile::Happy);
    } else if (slowed >= run_min) {
        walk_ = full_walk;
        run_ = {true, slowed, grade(slowed, run_min, run_max)};
        SetSmile(Smile::NotBad);
    } else {
        // Raised to walk_min first and slowed afterwards, so a slowed player can walk below
        // walk_min. The grade looks at the speed before slowing.
        walk_ = {true, std::max(_spec_calculated, walk_min) * debuff_factor,
                 grade(_spec_calculated, walk_min, walk_max)};
        // run_speed() answers with the walking speed while running is off.
        run_ = {false, walk_.speed, SpeedSmile::Worst};
        SetSmile(Smile::Bad);
    }
}

std::string VornSkill_SPEED::GetUserSeeFinalString() const {
    if (!walk_.is_enabled) return "X, X";
    return compose(run_.is_enabled ? "{0:0.##} / {1:0.##}" : "{0:0.##} / X", walk_.speed, run_.speed);
}

std::string VornSkill_SPEED::GetUserSeeLevelUpSuccess() const {
    return compose(own_text("R_"), cur_level() + 1, MAX_LEVEL);
}

std::string VornSkill_SPEED::GetUserSeeShortInfo() const {
    const std::string& weapon = DontDestroyRes::Instance()->equipped_weapon_item()->item_name();
    const std::string heading = compose(own_text("T_"), cur_level() + 1, MAX_LEVEL, weapon);
    if (!walk_.is_enabled) return heading + "\n" + QvDef::CannotMove;
    const std::string walk_line = compose("{0} : {1}", QvDef::WALK_SPEED, walk_.speed);
    const std::string run_line = run_.is_enabled ? compose("{0} : {1}", QvDef::RUN_SPEED, run_.speed)
                                                 : compose(own_text("TIP_"), enum_name(GetKind()));
    return fmt::format("{}\n{}\n{}", heading, walk_line, run_line);
}

// ---- Hit points ----

float VornSkill_HP::Auto_Spec(int level) {
    // The base doubles every 9 levels, and each level in between adds 6.2 percent of it. Level 0
    // gives 1, level 8 gives 1.496, level 9 gives 2 and level 12 gives 2.372.
    const int doublings = level / VornXP::LEVEL_STEP;
    const float base = std::pow(_LEVEL_POW, static_cast<float>(doublings));
    return base + base * _LEVEL_POW_F * static_cast<float>(level % VornXP::LEVEL_STEP);
}

bool VornSkill_HP::checkOtherSkills() {
    std::vector<std::string> lagging;
    for (const auto skill : DontDestroyRes::Instance()->skill_arrs) {
        // With hit points at level 6, a skill at 2 holds them back and one at 3 does not. This
        // skill can never count as lagging behind itself.
        if (skill->cur_level() <= cur_level() - LIMIT_SKILL_GAP) lagging.push_back(skill->skill_name());
    }
    // Written only when the check fails, so GetStringNeed tells of the latest failure and is meant
    // to be read right after one.
    if (!lagging.empty()) _str_need_skill = fmt::format("{}\n\n{}", QvDef::NEED_SKILL_LEVEL, fmt::join(lagging, ", "));
    return lagging.empty();
}

std::vector<ItemNeed> VornSkill_HP::GetNeedToLevelUp() const {
    const int next_level = cur_level() + 1;
    // Each ninth level is paid in gems instead of coins: level 9 costs 300 / 80, cut to 3 gems,
    // and level 18 costs 500 / 80, cut to 6.
    if (IsNeedGem(next_level)) return {{VornItem::KIND::GEM, autoCostGem(next_level)}};
    return VornSkill::GetNeedToLevelUp();
}

std::string VornSkill_HP::GetUserSeeFinalString() const {
    return std::to_string(QvDef::ConvertVisualHP(_spec_calculated));
}

std::string VornSkill_HP::GetUserSeeOnlySkillString() const {
    return std::to_string(QvDef::ConvertVisualHP(Auto_Spec(cur_level())));
}

std::string VornSkill_HP::GetUserSeeLevelUpSuccess() const { return compose(own_text("R_"), GetUserSeeFinalString()); }

int VornSkill_HP::GetBonusXP() const { return ceil_to_int(static_cast<float>(VornXP::Auto_Spec(cur_level())) * 0.3f); }

float VornSkill_WEAPON::GetSpecFinalValue() const {
    // The base class demands an answer, but this skill has no value, so asking is logged as an
    // error and yields 0.
    Log::error("No final value : {}", enum_name(GetKind()));
    return 0.f;
}

}  // namespace vorn
