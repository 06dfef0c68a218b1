/*
 * Drives scale, position and colour from one forward pass. begin needs a life time, a renderer to
 * tint and some change of scale or position.
 */
#include "game/effects/tweens/smoke_ex.h"

#include "engine/render/renderer.h"
#include "game/effects/core/materials.h"

namespace vorn {

REGISTER_COMPONENT(SmokeEx)

bool SmokeEx::begin() {
    if (!require_life_time()) return false;
    // A change of colour alone does not start a puff.
    if (approximately(start_scale, end_scale) && approximately(start_pos, end_pos)) return false;
    _rend = tintable_renderer(object());
    if (!_rend) return false;
    rot_info.CalculateSpeed();
    start_passes(Ease::forward);
    return true;
}

void SmokeEx::Run() {
    BaseEffect::Run();
    // The qualified call is needed: this class overrides advance with an empty body, so a virtual
    // call would do nothing.
    if (is_playing()) TweenEffect::advance(Time::delta());
}

void SmokeEx::apply(float factor) {
    if (clock().remaining() > 0.f) set_material_color(_rend, lerp_clamped(start_color, end_color, factor));
    object().set_local_position(glm::mix(start_pos, end_pos, factor));
    object().set_local_scale(glm::mix(start_scale, end_scale, factor));
}

}  // namespace vorn
