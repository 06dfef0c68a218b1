/*
 * Puts a sprite's icon under a parent and on a layer. The icon is written back to `held`, so the
 * caller keeps that reference for the next call.
 */
#include "game/ui/widgets/icon.h"

#include "game/foundation/defs/qv_def.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

void show_icon(Ref<NormalPlane>& held, std::string_view sprite_name, float scale, Ref<Object> parent, int layer) {
    held = QvDef::CreateIcon(held, sprite_name);
    place_under(held, parent, {}, scale);
    EtcUtil::ChangeLayersRecursively(held->object(), layer);
    set_shown(held, true);
}

}  // namespace vorn
