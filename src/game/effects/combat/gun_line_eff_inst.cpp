/*
 * Runs a timed scale-up of a line effect and deactivates the object when the ticker ends; the
 * line's width is fitted once, when the component is created.
 */
#include "game/effects/combat/gun_line_eff_inst.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(GunLineEffInst)

void GunLineEffInst::init() {
    // A second run would take the width already scaled as the original and scale it twice.
    if (std::exchange(_init_flag, true)) return;
    _line_render = object().get_in_children<LineRenderer>();
    if (_line_render) _original_width = _line_render->start_width;
    setWidthByWorld();
    offNow();
}

void GunLineEffInst::startNow(float seconds) {
    _ticker.setInfoAndStart(seconds, false);
    object().set_local_scale(start_scale);
}

void GunLineEffInst::setWidth(float width) {
    if (_line_render) _line_render->start_width = width;
}

void GunLineEffInst::on_update() {
    const bool ended = _ticker.runTick(Time::delta());
    object().set_local_scale(glm::mix(start_scale, target_scale, ended ? 1.f : _ticker.f * pi));
    if (ended) offNow();
}

}  // namespace vorn
