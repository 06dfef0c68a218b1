#pragma once

#include <functional>

#include "engine/input/input.h"
#include "game/prelude.h"

namespace vorn {

/// Pad coordinates: units of the UI camera, from the middle of the screen.
class PadSpace {
public:
    PadSpace() = default;
    explicit PadSpace(Ref<Camera> ui_camera);

    Vec2 from_screen(Vec2 pixels) const { return _cam_vf * (pixels - _half_screen); }
    /// From fractions of the half screen.
    Vec2 from_fraction(Vec2 fraction) const { return _cam_vf * fraction * _half_screen; }
    /// The touch of that finger or, when it is gone, the first one at an acceptable point.
    std::optional<Touch> held_or_first_touch(int finger, const std::function<bool(Vec2)>& accepts) const;

private:
    float _cam_vf = 1.f;  // units a pixel
    Vec2 _half_screen;
};

/// Moves an image within its plane.
void move_pad_image(Ref<Object> image, Vec2 offset);

}  // namespace vorn
