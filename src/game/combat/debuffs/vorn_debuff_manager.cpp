/*
 * Looks up the tuning of a debuff kind in the hub's table and checks that the arrays read per
 * stack are long enough. The debuffs fetch their tuning through tuning_of and index those arrays
 * with the stacks they had before the hit.
 */
#include "game/combat/debuffs/vorn_debuff_manager.h"

#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/content_guard.h"

namespace vorn {

REGISTER_COMPONENT(VornDebuffInfo)
REGISTER_COMPONENT(VornFlameDebuffInfo)
REGISTER_COMPONENT(VornSlowDebuffInfo)
REGISTER_COMPONENT(VornDebuffManager)

void VornFlameDebuffInfo::check_content(ContentCheck& check) const {
    // A negative limit would turn into a huge size without the max. A limit of 5 needs entries 0
    // to 4.
    check.at_least(arr_damage_multiply, static_cast<std::size_t>(std::max(max_Num_duplicates, 0)),
                   "arr_damage_multiply");
}

void VornSlowDebuffInfo::check_content(ContentCheck& check) const {
    const auto stacks = static_cast<std::size_t>(std::max(max_Num_duplicates, 0));
    check.at_least(arr_slow_multiply, stacks, "arr_slow_multiply");
    check.at_least(loop_effects, stacks, "loop_effects");
}

Ref<VornDebuffInfo> VornDebuffManager::GetInfo(VornDebuff::KIND kind) const {
    return has_index(debuff_infoes, to_int(kind)) ? debuff_infoes[to_int(kind)] : nullptr;
}

Ref<VornDebuffInfo> VornDebuffManager::tuning_of(VornDebuff::KIND kind) {
    const auto manager = DontDestroyRes::Instance()->debuff_manager;
    return manager ? manager->GetInfo(kind) : nullptr;
}

}  // namespace vorn
