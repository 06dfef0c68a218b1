/*
 * Keeps the scene's list of flat objects and sorts it by world depth.
 */
#include "game/foundation/objects/ui_manager.h"

#include "game/foundation/objects/w_go.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(UiManager)

Ref<UiManager> UiManager::instance() { return scene_instance_or_new<UiManager>(); }

void UiManager::ordering() {
    // Null entries have to go first, because the sort reads each node's object.
    std::erase(list, Ref<WGo>());
    std::ranges::stable_sort(list, {}, [](Ref<WGo> node) { return node->object().position().z; });
}

}  // namespace vorn
