/*
 * Gives a set of renderers one colour whose alpha sinks with the time left, and deactivates the
 * object when that has run out. `Init` gathers the renderers, so a `Play` before it finds none and
 * returns false.
 */
#include "game/ui/motion/warning_screen.h"

#include "engine/render/renderer.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/math_util.h"

namespace vorn {

REGISTER_COMPONENT(WarningScreen)

void WarningScreen::Init() {
    for (const Ref<NormalPlane> picture : object().get_all_in_children<NormalPlane>(Search::include_inactive)) {
        picture->makeInit();
    }
    _apply_renderer = object().get_all_in_children<Renderer>(Search::include_inactive);
    object().set_active(false);
}

bool WarningScreen::Play(float flash_time) {
    if (_apply_renderer.empty()) return false;
    // With a `flash_time` of 2, a flash with 1.5 seconds left goes on untouched, while one with 1
    // second or less starts again at full alpha.
    if (_remain_time > flash_time / 2.f) return true;
    _remain_time = flash_time;
    apply_alpha(1.f);
    object().set_active(true);
    return true;
}

void WarningScreen::on_update() {
    _remain_time -= Time::delta();
    if (_remain_time <= 0.f) return object().set_active(false);
    // By the seconds that are left, so a short flash drops to a glimmer at once.
    apply_alpha(MathUtil::getAccelNormalizeForward(_remain_time));
}

void WarningScreen::apply_alpha(float fraction) {
    for (const Ref<Renderer> picture : _apply_renderer) {
        picture->own_material().color = flash_color.with_alpha(flash_color.a * fraction);
    }
}

}  // namespace vorn
