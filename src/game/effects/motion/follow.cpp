#include "game/effects/motion/follow.h"

namespace vorn {

REGISTER_COMPONENT(Follow)

bool Follow::begin() {
    if (!goMother) return refuse_start("Please, set the 'goMother'!");
    advance(0.f);
    return true;
}

void Follow::advance(float) {
    if (goMother) object().set_position(goMother->position());
}

}  // namespace vorn
