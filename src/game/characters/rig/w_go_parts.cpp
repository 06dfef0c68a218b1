/*
 * Prepares a quad of a flat character for drawing, from an atlas image when its tag is known and
 * else from its own texture and size, and looks up its markers by tag.
 */
#include "game/characters/rig/w_go_parts.h"

#include "engine/render/material.h"
#include "game/foundation/sprites/sprite_manager.h"

namespace vorn {

REGISTER_COMPONENT(WGoParts)

void WGoParts::init() {
    pixel_type = false;
    coord = rot = {};
    scale = Vec3(1.f);
}

void WGoParts::build() {
    // Puts the scale back to 1, so a scale must be set after build to last.
    init();
    const Ref<SpriteManager> atlas = SpriteManager::instance();
    if (atlas && !image_info_tag.empty() && atlas->searchImageInfo(image_info_tag)) {
        load_sprite_name = image_info_tag;
        makeInit();
    } else {
        createPlane();
        calculateUV();
        CreateMeshRendererInRunningTime();
        CreateMeshInRunningTime();
    }
    setLocalScale();
}

void WGoParts::setLocalScale(Vec3 new_scale) {
    scale = new_scale;
    setLocalScale();
}

int WGoParts::searchPivot(std::string_view tag) const {
    // Empty slots are skipped, since makePivot fills the table with them.
    const auto found =
        std::ranges::find_if(child_pivot, [&](const auto& marker) { return marker && marker->tag == tag; });
    return found == child_pivot.end() ? -1 : static_cast<int>(found - child_pivot.begin());
}

}  // namespace vorn
