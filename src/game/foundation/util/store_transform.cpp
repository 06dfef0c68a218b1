/*
 * Copies an object's position, rotation and scale into a snapshot and writes them to another
 * object.
 */
#include "game/foundation/util/store_transform.h"

namespace vorn {

StoreLocalTransform::StoreLocalTransform(Ref<Object> origin)
    : localPosition(origin->local_position()),
      localRotation(origin->local_rotation()),
      localScale(origin->local_scale()) {}

void StoreLocalTransform::PasteTo(Ref<Object> destination) const {
    destination->set_local_position(localPosition);
    destination->set_local_rotation(localRotation);
    destination->set_local_scale(localScale);
}

void StoreTransform::Set(Ref<Object> origin) {
    SetLocal(origin);
    position = origin->position();
    rotation = origin->rotation();
}

void StoreTransform::Make(Ref<Object> destination) const {
    // Must come first, or the local values would overwrite the world ones. The scale is set only
    // here.
    MakeLocal(destination);
    destination->set_position(position);
    destination->set_rotation(rotation);
}

void StoreTransform::SetLocal(Ref<Object> origin) {
    // Assigns the base part alone, so the world position and rotation keep their earlier values.
    static_cast<StoreLocalTransform&>(*this) = StoreLocalTransform(origin);
}

}  // namespace vorn
