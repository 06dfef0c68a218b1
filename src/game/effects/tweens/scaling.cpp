/*
 * Tweens a scale or a projector's size through one shared choice of curve. Each begin asks
 * curve_to_start whether and how to run, starts the passes, or finishes at once when there is no
 * distance to cover. apply then turns a factor into a size and remembers it.
 */
#include "game/effects/tweens/scaling.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(SizeTween)
REGISTER_COMPONENT(Scaling)
REGISTER_COMPONENT(ProjectorScaling)

std::optional<Ease> SizeTween::curve_to_start() const {
    if (donotplay_onPlaying && is_playing()) return std::nullopt;
    switch (sub_state) {
        case SubState::Normal: return Ease::forward;
        case SubState::PingPong: return Ease::hump;
        case SubState::Backward: return Ease::backward;
        case SubState::None: break;
    }
    Log::error("[NEED] coding: {} < {}", enum_name(sub_state), object().name());
    return std::nullopt;
}

bool Scaling::begin() {
    const std::optional<Ease> curve = curve_to_start();
    if (!curve) return false;
    if (!used_cur_scale) start_passes(*curve, loop_time);

    const float whole_way = glm::distance(start_scale, end_scale);
    // Also keeps the division below from meeting a zero distance.
    if (approximately(whole_way, 0.f)) return finish_at_once();

    const Vec3 goal = sub_state == SubState::Backward ? start_scale : end_scale;
    // The part of the way still ahead. From 1 to 3 on every axis, a present scale of 2.5 leaves a
    // quarter going forward and three quarters going backward.
    const float share = used_cur_scale ? glm::distance(object().local_scale(), goal) / whole_way : 1.f;
    return resume_passes(*curve, loop_time, share) || finish_at_once();
}

void Scaling::apply(float factor) {
    _cur_scale = glm::mix(start_scale, end_scale, factor);
    object().set_local_scale(_cur_scale);
}

bool ProjectorScaling::begin() {
    const std::optional<Ease> curve = curve_to_start();
    if (!curve || !projector) return false;
    start_passes(*curve, loop_time);
    if (approximately(start_scale, end_scale) || approximately(life_time, 0.f)) return finish_at_once();
    return true;
}

void ProjectorScaling::apply(float factor) {
    _cur_scale = glm::mix(start_scale, end_scale, factor);
    projector->orthographic_size = _cur_scale;
}

}  // namespace vorn
