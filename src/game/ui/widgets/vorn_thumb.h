#pragma once

#include "game/prelude.h"

namespace vorn {

class NormalPlane;

/// The picture of an item kind.
class VornThumb : public Component {
    COMPONENT(VornThumb, Component)

    Ref<NormalPlane> thumb_img;
    FIELDS(thumb_img)
};

}  // namespace vorn
