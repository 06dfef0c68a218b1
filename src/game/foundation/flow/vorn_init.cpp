/*
 * Builds a stage scene's UI, hub and managers from templates, in an order where later steps use
 * what earlier ones made. The hub may have survived from an earlier scene, so it and the managers
 * are made just when absent.
 */
#include "game/foundation/flow/vorn_init.h"

#include "game/ai/ai_manager.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {
namespace {

template <class Manager>
void make_manager_once(Ref<Manager> manager_template) {
    if (!manager_template || Manager::IsAlreadyExit()) return;
    const auto manager = instantiate(manager_template);
    manager->object().set_active(true);
    manager->init();
}

}  // namespace

REGISTER_COMPONENT(VornInit)

void VornInit::load() {
    instantiate(ui_template)->object().set_active(true);
    EnvInfo::Instance()->init();
    // A new player comes here straight from the title, so no loader has said which stage this is.
    if (DontDestroyRes::make_once(hub_template)) {
        DontDestroyRes::Instance()->sector_manager->setCurrentStageBySceneName(Scene::name());
    }
    // Must follow the hub, whose Init makes the weapon manager when there is none yet.
    WeaponManager::Instance()->DoResetAll();
    make_manager_once(effect_manager_template);
    make_manager_once(ai_manager_template);
}

}  // namespace vorn
