/*
 * Decides whether a skill may rise and carries the rise out. The same check serves the button and
 * tryToLevelUp: first the top level, then the levels of the other skills, then the experience.
 * Subclasses change the second step and the price, and learn of a new level through
 * on_level_changed.
 */
#include "game/combat/progression/vorn_skill.h"

#include "game/combat/progression/purchase.h"
#include "game/foundation/defs/qv_def.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornXP)
REGISTER_COMPONENT(VornSkill)

void VornSkill::init() { _skill_name = own_text(""); }

std::string VornSkill::own_text(std::string_view prefix) const {
    return localized(std::string(prefix) + enum_name(GetKind()));
}

void VornSkill::setCurLevel(int level) {
    // A negative level is logged and the old one stays, while one that is too high is cut to the
    // last.
    if (level < 0) return Log::error("setCurLevel failed.. <{}> {}", enum_name(GetKind()), level);
    _cur_level = std::min(level, MAX_LEVEL - 1);
    on_level_changed();
}

// A skill may draw level with the hit-point skill but not pass it: with that at 5, a skill at 4
// can rise and one at 5 has to wait.
bool VornSkill::checkOtherSkills() { return _cur_level < DontDestroyRes::Skill_HP->cur_level(); }

std::string VornSkill::GetStringNeed() const { return QvDef::NEED_HP_LEVEL; }

std::vector<ItemNeed> VornSkill::GetNeedToLevelUp() const {
    // Priced by the level being bought: going from 7 to 8 costs 100 coins, from 8 to 9 costs 300.
    return {{VornItem::KIND::COIN, autoCostCoin(_cur_level + 1)}};
}

VornSkill::RET VornSkill::check_level_and_experience() {
    if (IsFull()) return RET::MAX_LEVEL;
    if (!checkOtherSkills()) return GetKind() == KIND::HP ? RET::NEED_SKILL_LEVEL : RET::NEED_HP_LEVEL;
    return DontDestroyRes::DoYouHaveXP(VornXP::Auto_Spec(_cur_level)) ? RET::SUCCESS : RET::XP_LESS;
}

bool VornSkill::IsOpenLevelUpButton() { return check_level_and_experience() == RET::SUCCESS; }

VornSkill::RET VornSkill::tryToLevelUp() {
    if (const RET check = check_level_and_experience(); check != RET::SUCCESS) return check;
    if (const RET payment = try_to_pay<RET>(GetNeedToLevelUp()); payment != RET::SUCCESS) return payment;
    // Must come before setCurLevel, since the experience is priced by the old level: 120 at level
    // 8, but 150 at level 9.
    DontDestroyRes::MY_XP->decrease_n_save_Quantity(VornXP::Auto_Spec(_cur_level));
    setCurLevel(_cur_level + 1);
    callback_levelup_completed_func(GetKind(), _cur_level);
    return RET::SUCCESS;
}

std::string VornSkill::GetUserSeeShortInfo() const { return compose(own_text("T_"), _cur_level + 1, MAX_LEVEL); }

}  // namespace vorn
