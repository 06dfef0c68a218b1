/*
 * Chains steps by countdown, stopping when one returns no wait.
 */
#include "game/effects/core/stepped_effect.h"

namespace vorn {

REGISTER_COMPONENT(SteppedEffect)

void SteppedEffect::start_steps(std::optional<float> wait) {
    steps_done_ = 0;
    wait_.set(wait.value_or(0.f));
    if (!wait) next_step();
}

void SteppedEffect::advance(float seconds) {
    if (wait_.run(seconds)) next_step();
}

void SteppedEffect::next_step() {
    const std::optional<float> wait = step(steps_done_++);
    if (!wait) return Stop();
    // Adding keeps the steps on schedule: a wait that ended 0.02 late turns the next 0.5 into
    // 0.48.
    wait_.extend(*wait);
}

}  // namespace vorn
