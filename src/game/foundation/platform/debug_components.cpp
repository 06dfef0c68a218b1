/*
 * Registers both debug components and, at start, collects the rigid bodies below an object,
 * inactive ones included.
 */
#include "game/foundation/platform/debug_components.h"

#include "engine/physics/rigid_body.h"

namespace vorn {

REGISTER_COMPONENT(SearchRigidBody)
REGISTER_COMPONENT(FPS)

void SearchRigidBody::on_start() { _arr_rigidbody = object().get_all_in_children<RigidBody>(Search::include_inactive); }

}  // namespace vorn
