#pragma once

#include "game/combat/boxes/gun_box.h"
#include "game/prelude.h"

namespace vorn {

/// A supply box. The ground registers it when it lands.
class VornDropBox : public GunBox {
    COMPONENT(VornDropBox, GunBox)

    Ref<RigidBody> body;
    FIELDS(body)

    bool IsDropping() const;
};

}  // namespace vorn
