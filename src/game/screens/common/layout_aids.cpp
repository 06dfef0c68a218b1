#include "game/screens/common/layout_aids.h"

#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(Caption)
REGISTER_COMPONENT(FitToScreen)
REGISTER_COMPONENT(TallScreen)

void Caption::on_create() { object().get<TextMesh>()->text = localized(tag); }

void FitToScreen::on_create() {
    const float screen_aspect = Screen::size().x / Screen::size().y;
    object().set_local_scale(object().local_scale() * std::min(screen_aspect / aspect, 1.f));
}

bool TallScreen::is_tall() { return Screen::size().x < Screen::size().y; }

void TallScreen::on_create() {
    if (is_tall()) object().set_local_scale(object().local_scale() * grow);
}

// After the first frame's updates, in which an anchor places the object.
void TallScreen::on_late_update() {
    if (is_tall()) object().set_position(object().position() + move);
    set_enabled(false);
}

}  // namespace vorn
