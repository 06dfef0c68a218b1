#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// An effect whose look is a function of one eased factor, over passes of `life_time`.
class TweenEffect : public BaseEffect {
    COMPONENT(TweenEffect, BaseEffect)

    /// Counts a pass as done; true while another follows.
    bool Loop() { return clock_.count_pass(); }

protected:
    /// Shows the look at `factor`: 0 is the start value, 1 the end value.
    virtual void apply(float factor) = 0;
    void advance(float seconds) override;

    /// Starts the clock and shows the look that the curve begins with. No `passes` means without end.
    void start_passes(Ease curve, int passes = 1);
    /// Joins the curve with `share` of the first pass left, and leaves the look alone. False when no time is left.
    bool resume_passes(Ease curve, int passes, float share);
    const PassClock& clock() const { return clock_; }

private:
    PassClock clock_;
    Ease curve_ = Ease::linear;
};

}  // namespace vorn
