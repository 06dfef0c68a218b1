/*
 * Registers VornThumb where NormalPlane, only forward-declared in the header, is included.
 */
#include "game/ui/widgets/vorn_thumb.h"

#include "game/foundation/sprites/normal_plane.h"

namespace vorn {

REGISTER_COMPONENT(VornThumb)

}  // namespace vorn
