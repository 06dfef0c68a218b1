/*
 * Runs short-lived combat effects. Two schedule their own removal at start, one of them also
 * lighting a lamp for a moment. The third is driven by its owner: init finds the projector,
 * startJustEnlarge sets the ranges, and each update then moves size and height by one shared
 * progress until the ticker ends and the object is hidden.
 */
#include "game/effects/combat/impact_scripts.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(GunImpactScript)
REGISTER_COMPONENT(GunExplosionScript)
REGISTER_COMPONENT(GunEffBottom)

void GunImpactScript::on_start() {
    call_after(life_time, [this] { destroy(object()); });
}

void GunExplosionScript::on_start() {
    // Scheduled first, so that the object is removed even without a light.
    GunImpactScript::on_start();
    if (!lightFlash) return;
    lightFlash->set_enabled(true);
    call_after(lightDuration, [this] { lightFlash->set_enabled(false); });
}

void GunEffBottom::init() {
    _projector = object().get_in_children<Projector>();
    offNow();
}

void GunEffBottom::startJustEnlarge(float seconds, bool use_sine, Vec3 local_point, float start_size, float end_size,
                                    float start_height, float end_height) {
    _act = ACT::ENLARGE;
    _act_style = ACT_STYLE::JUST_ENLARGE;
    _size = {start_size, end_size};
    _act_size = end_size - start_size;
    _fade = {start_height, end_height};
    _act_fade = end_height - start_height;
    _ticker.setInfoAndStart(seconds, use_sine);
    object().set_local_position(local_point);
    // Poses the projector at once, so that no earlier size remains until the first update. With
    // sizes 2 to 6, a later progress of 0.25 gives 2 + 0.25 * 4 = 3.
    show_at(0.f);
}

void GunEffBottom::on_update() {
    if (_act == ACT::NONE || _act == ACT::CANNOT_USED || _act == ACT::FINISHED) return;
    if (!_ticker.runTick(Time::delta())) return show_at(_ticker.is_sine ? _ticker.sin_f : _ticker.f);
    _act = ACT::FINISHED;
    offNow();
}

void GunEffBottom::show_at(float progress) {
    _projector->orthographic_size = _size[START] + progress * _act_size;
    _projector->object().set_local_position(axis::up * (_fade[START] + progress * _act_fade));
}

}  // namespace vorn
