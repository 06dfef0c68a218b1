/*
 * Counts a box as dropping while its body moves faster than .1 in any direction; without a body it
 * never is.
 */
#include "game/combat/boxes/vorn_drop_box.h"

#include "engine/physics/rigid_body.h"

namespace vorn {

REGISTER_COMPONENT(VornDropBox)

bool VornDropBox::IsDropping() const {
    constexpr float resting_speed = .1f;
    return body && glm::length(body->velocity) > resting_speed;
}

}  // namespace vorn
