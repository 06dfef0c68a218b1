#pragma once

#include "game/prelude.h"

namespace vorn {

class NormalPlane;

/// Shows the sprite at the origin of `parent`, with the icon that is held when that has the sprite already.
void show_icon(Ref<NormalPlane>& held, std::string_view sprite_name, float scale, Ref<Object> parent, int layer);

}  // namespace vorn
