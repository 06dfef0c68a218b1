#pragma once

#include "game/prelude.h"

namespace vorn {

/// The course of a value between a start (0) and an end (1) over one pass.
enum class Ease {
    linear,
    forward,   // fast at first, settling on the end
    backward,  // from the end to the start, slow at first
    hump,      // out to the end and back
};

/// `remaining` runs from 1 at the start of a pass to 0 at its end, where the result is exact.
float ease(Ease curve, float remaining);

/// Seconds left until something is due.
class Countdown {
public:
    float left() const { return left_; }
    void set(float seconds) { left_ = seconds; }
    /// Keeps the overshoot of the wait that has just ended.
    void extend(float seconds) { left_ += seconds; }

    /// True once the time is used up.
    bool run(float seconds) { return (left_ -= seconds) <= 0.f; }
    /// True at most once a frame, every `period` on average.
    bool repeat(float seconds, float period);
    /// The same, but each wait is a whole `period` from the frame in which the last one ended.
    bool repeat_afresh(float seconds, float period);

private:
    float left_ = 0.f;
};

/// Counts down a number of equal passes; the overshoot of one carries into the next.
class PassClock {
public:
    /// No `passes`, or fewer, means without end. The first pass may be cut short to `first_share` of the length.
    void start(float length, int passes = 1, float first_share = 1.f);
    /// True when the last pass has ended.
    bool advance(float seconds);
    /// Counts a pass as done; true while another follows.
    bool count_pass();

    /// The share of the present pass that is left: 0 after the last.
    float remaining() const { return length_ > 0.f ? std::max(time_.left(), 0.f) / length_ : 0.f; }
    int passes_done() const { return passes_done_; }

private:
    Countdown time_;
    float length_ = 0.f;
    int passes_ = 1;
    int passes_done_ = 0;
};

/// Rescales `weights` in place so that they add up to `total`. False, with nothing changed, when they have no sum.
bool share_out(std::span<float> weights, float total);

}  // namespace vorn
