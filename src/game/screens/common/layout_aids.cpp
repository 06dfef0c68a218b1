#include "game/screens/common/layout_aids.h"

#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(Caption)
REGISTER_COMPONENT(FitToScreen)

void Caption::on_create() { object().get<TextMesh>()->text = localized(tag); }

void FitToScreen::on_create() {
    const float screen_aspect = Screen::size().x / Screen::size().y;
    object().set_local_scale(object().local_scale() * std::min(screen_aspect / aspect, 1.f));
}

}  // namespace vorn
