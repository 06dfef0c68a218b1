/*
 * Converts screen pixels to the UI camera's units and picks the touch that a pad should follow.
 */
#include "game/foundation/input/pad_space.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "game/foundation/input/w_input.h"

namespace vorn {

PadSpace::PadSpace(Ref<Camera> ui_camera) : _half_screen(Screen::size() * .5f) {
    // With an orthographic size of 5 and a screen 1000 pixels high, a pixel is 5 / 500 = 0.01
    // units, on both axes.
    _cam_vf = ui_camera->orthographic_size / _half_screen.y;
}

std::optional<Touch> PadSpace::held_or_first_touch(int finger, const std::function<bool(Vec2)>& accepts) const {
    if (const auto held = find_touch(finger)) return held;
    for (const Touch& touch : Input::touches()) {
        if (accepts(from_screen(touch.position))) return touch;
    }
    return std::nullopt;
}

void move_pad_image(Ref<Object> image, Vec2 offset) { image->set_local_position({offset, image->local_position().z}); }

}  // namespace vorn
