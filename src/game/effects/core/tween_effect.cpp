/*
 * Turns the time left on a pass clock into an eased factor and hands it to the subclass to show.
 */
#include "game/effects/core/tween_effect.h"

namespace vorn {

REGISTER_COMPONENT(TweenEffect)

void TweenEffect::start_passes(Ease curve, int passes) {
    resume_passes(curve, passes, 1.f);
    apply(curve == Ease::backward ? 1.f : 0.f);
}

bool TweenEffect::resume_passes(Ease curve, int passes, float share) {
    curve_ = curve;
    clock_.start(life_time, passes, share);
    return !approximately(life_time * share, 0.f);
}

void TweenEffect::advance(float seconds) {
    // The frame that stops the effect still applies its factor.
    if (clock_.advance(seconds)) Stop();
    apply(ease(curve_, clock_.remaining()));
}

}  // namespace vorn
