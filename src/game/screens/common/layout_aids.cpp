/*
 * Adapts interface objects to the window as they are created: a text takes its localized caption,
 * and scales follow from the window's width divided by its height, multiplied into the scale that
 * the object already has.
 */
#include "game/screens/common/layout_aids.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(Caption)
REGISTER_COMPONENT(FitToScreen)
REGISTER_COMPONENT(TallScreen)

void Caption::on_create() { object().get<TextMesh>()->text = localized(tag); }

void FitToScreen::on_create() {
    const float screen_aspect = Screen::size().x / Screen::size().y;
    const float across = std::min(screen_aspect / aspect, 1.f);
    // With the default aspect on a 9:16 screen, `across` is .5625 / 1.778 = .316, while a frame
    // keeps `up` at 1.333 / 1.778 = .75.
    const float up = frames_screen ? std::max(across, std::min(4.f / 3.f / aspect, 1.f)) : across;
    object().set_local_scale(object().local_scale() * Vec3(across, up, across));
}

bool TallScreen::is_tall() { return Screen::size().x < Screen::size().y; }

float TallScreen::zoom_to(float width) {
    constexpr float interface_height = 8.f;
    // For a width of 6 on a 9:16 screen, 8 * .5625 = 4.5 units are visible, so the zoom is 1.33; a
    // width that already fits gives 1.
    return std::max(1.f, width / (interface_height * Screen::size().x / Screen::size().y));
}

void TallScreen::on_create() {
    if (!is_tall()) return;
    const float zoom = widen > 0.f ? zoom_to(widen) : 1.f;
    if (const Ref<Camera> camera = object().get<Camera>()) {
        camera->orthographic_size *= zoom;
        return object().set_local_scale(object().local_scale() * grow);
    }
    object().set_local_scale(object().local_scale() * grow * (shrink ? 1.f / zoom : zoom));
}

// After the first frame's updates, in which an anchor places the object.
void TallScreen::on_late_update() {
    if (is_tall()) object().set_position(object().position() + move);
    // Without this the move would be added again in each frame.
    set_enabled(false);
}

}  // namespace vorn
