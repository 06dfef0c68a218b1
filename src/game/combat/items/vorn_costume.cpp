/*
 * Works out a costume's hit point bonus from the level curve, and finds costumes by tag in a
 * linear search.
 */
#include "game/combat/items/vorn_costume.h"

#include "game/combat/progression/vorn_skills.h"

namespace vorn {

REGISTER_COMPONENT(VornCostume)
REGISTER_COMPONENT(CostumeManager)

float VornCostume::added_hp() const { return add_hp_factor * VornSkill_HP::Auto_Spec(target_level); }

void CostumeManager::init() {
    for (const auto costume : costume_infos) costume->init();
}

Ref<VornCostume> CostumeManager::searchItemInfo(std::string_view costume_tag) const {
    // An empty tag returns quietly; an unknown one is logged. With duplicate tags the first wins.
    if (costume_tag.empty()) return nullptr;
    for (const auto costume : costume_infos) {
        if (costume->costume_tag == costume_tag) return costume;
    }
    Log::error("searchItemInfo> Where is VornCostume <{}", costume_tag);
    return nullptr;
}

}  // namespace vorn
