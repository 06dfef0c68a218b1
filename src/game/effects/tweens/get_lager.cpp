/*
 * Tweens a uniform scale from start to end over one timed pass.
 */
#include "game/effects/tweens/get_lager.h"

namespace vorn {

REGISTER_COMPONENT(GetLager)

bool GetLager::begin() {
    if (approximately(life_time, 0.f) || approximately(start_scale, end_scale)) {
        return refuse_start("Approximately '0.0f'");
    }
    clock_.start(life_time);
    object().set_local_scale(start_scale);
    return true;
}

void GetLager::advance(float seconds) {
    // No return here, because the last frame still has to write its scale.
    if (clock_.advance(seconds)) complete();
    object().set_local_scale(glm::mix(start_scale, end_scale, ease(Ease::forward, clock_.remaining())));
}

}  // namespace vorn
