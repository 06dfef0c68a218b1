/*
 * Provides the clocks and curves that effects share. Each clock is built on Countdown, which may
 * run below zero; extending it carries the overshoot on, setting it drops that.
 */
#include "game/effects/core/timing.h"

#include "game/foundation/util/math_util.h"

namespace vorn {

float ease(Ease curve, float remaining) {
    if (remaining <= 0.f) return curve == Ease::linear || curve == Ease::forward ? 1.f : 0.f;
    switch (curve) {
        case Ease::linear: return 1.f - remaining;
        case Ease::forward: return MathUtil::getAccelNormalizeBackward(remaining);
        case Ease::backward: return MathUtil::getAccelNormalizeForward(remaining);
        case Ease::hump: return MathUtil::getAccelNormalizeForward_boomerang(remaining);
    }
    return 0.f;
}

bool Countdown::repeat(float seconds, float period) {
    if (!run(seconds)) return false;
    // Adds one period however late it is, so with periods shorter than a frame it is due every
    // frame.
    extend(period);
    return true;
}

bool Countdown::repeat_afresh(float seconds, float period) {
    if (!run(seconds)) return false;
    set(period);
    return true;
}

void PassClock::start(float length, int passes, float first_share) {
    length_ = length;
    passes_ = passes;
    passes_done_ = 0;
    // A share of 0.25 of a 2 second pass sets 0.5, so remaining starts at 0.25, as if three
    // quarters had passed.
    time_.set(length * first_share);
}

bool PassClock::advance(float seconds) {
    if (!time_.run(seconds)) return false;
    if (!count_pass()) return true;
    time_.extend(length_);
    return false;
}

// With 3 passes this gives true, true, false; with 0 it stays true.
bool PassClock::count_pass() { return ++passes_done_ < passes_ || passes_ <= 0; }

void Lifespan::start(float seconds) {
    limited_ = seconds > 0.f;
    time_.set(seconds);
}

bool BatchClock::start(float lifespan, int largest_batch) {
    if (largest_batch <= 0) return refuse_start("max_emitted_per_time '0'");
    *this = {};
    lifespan_.start(lifespan);
    largest_batch_ = largest_batch;
    return true;
}

int BatchClock::advance(float seconds, float period) {
    // The frame that ends the lifespan can still yield a batch.
    over_ = lifespan_.run(seconds);
    return next_batch_.repeat(seconds, period) ? ShowRng::integer(1, largest_batch_ + 1) : 0;
}

}  // namespace vorn
