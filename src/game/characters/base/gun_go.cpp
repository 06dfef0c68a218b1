/*
 * Sinks a dead object in its parent's space but tests its world height, so the parent's scale
 * affects how long it takes.
 */
#include "game/characters/base/gun_go.h"

namespace vorn {

REGISTER_COMPONENT(GunGo)

void GunGo::runGoDirty(float tick, float destroy_y) {
    object().set_local_position(object().local_position() + axis::down * (DISAPPEAR_SPEED_AFTER_DIE * tick));
    if (object().position().y < destroy_y) destroy(object());
}

}  // namespace vorn
