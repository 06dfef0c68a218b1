/*
 * Turns a skill level into hit points and attack through a shared level curve. The plain table
 * multiplies by fixed factors, the automatic one by factors that move with the normalized mission
 * time. For a copy, the virtual add_alike creates the right class and copy_to fills in the common
 * numbers.
 */
#include "game/ai/loot/stage_level_info.h"

#include "game/combat/progression/vorn_skills.h"
#include "game/foundation/hub/game_control.h"
#include "game/stage/campaign/vorn_sector_manager.h"

namespace vorn {

REGISTER_COMPONENT(StageLevelInfo)
REGISTER_COMPONENT(AutoStageLevelInfo)

Ref<StageLevelInfo> StageLevelInfo::copy_to(Object& owner) const {
    const Ref<StageLevelInfo> copy = add_alike(owner);
    copy->stanard_speed = stanard_speed;
    copy->target_skill_level = target_skill_level;
    copy->hp_f = hp_f;
    copy->attack_f = attack_f;
    return copy;
}

float StageLevelInfo::curve() const {
    const bool is_second_pass = VornSectorManager::QUARN_MODE();
    return VornSkill_HP::Auto_Spec(is_second_pass ? VornSectorManager::GetQuarnModeLevel(target_skill_level)
                                                  : target_skill_level);
}

// A maximum below the starting factor, such as the default -1, is raised to it, which keeps the
// factor constant.
float AutoStageLevelInfo::GetHP() const { return grown(hp_f, std::max(hp_f, hp_f_max)); }

Ref<StageLevelInfo> AutoStageLevelInfo::add_alike(Object& owner) const {
    const Ref<AutoStageLevelInfo> copy = owner.add<AutoStageLevelInfo>();
    copy->hp_f_max = hp_f_max;
    copy->attack_f_max = attack_f_max;
    return copy;
}

float AutoStageLevelInfo::grown(float first, float last) const {
    // Linear between the two: from 1 to 3, a clock of 0.25 gives a factor of 1.5.
    return VornSkill_HP::Auto_Spec(target_skill_level) * (first + (last - first) * GameControl::pass_time_normalize);
}

}  // namespace vorn
