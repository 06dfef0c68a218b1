#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// An effect that does one thing after another, at most one in a frame, without drifting.
class SteppedEffect : public BaseEffect {
    COMPONENT(SteppedEffect, BaseEffect)

protected:
    /// Does step `index`, counted from 0, and gives the seconds until the next; nothing stops the effect.
    virtual std::optional<float> step(int index) = 0;
    /// Without a wait, the first step is done at once.
    void start_steps(std::optional<float> wait = {});

private:
    void advance(float seconds) override;
    void next_step();

    Countdown wait_;
    int steps_done_ = 0;
};

}  // namespace vorn
