#include "game/combat/debuffs/vorn_debuff_manager.h"

#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/array_util.h"

namespace vorn {

REGISTER_COMPONENT(VornDebuffInfo)
REGISTER_COMPONENT(VornFlameDebuffInfo)
REGISTER_COMPONENT(VornSlowDebuffInfo)
REGISTER_COMPONENT(VornDebuffManager)

Ref<VornDebuffInfo> VornDebuffManager::GetInfo(VornDebuff::KIND kind) const {
    return has_index(debuff_infoes, to_int(kind)) ? debuff_infoes[to_int(kind)] : nullptr;
}

Ref<VornDebuffInfo> VornDebuffManager::tuning_of(VornDebuff::KIND kind) {
    const auto manager = DontDestroyRes::Instance()->debuff_manager;
    return manager ? manager->GetInfo(kind) : nullptr;
}

}  // namespace vorn
