#pragma once

#include <numeric>

#include "game/effects/core/refusal.h"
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
    /// Never below 0.
    float share_of(float length) const { return length > 0.f ? std::max(left_, 0.f) / length : 0.f; }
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
    float remaining() const { return time_.share_of(length_); }
    int passes_done() const { return passes_done_; }

private:
    Countdown time_;
    float length_ = 0.f;
    int passes_ = 1;
    int passes_done_ = 0;
};

/// A time limit that is none when it is 0 or less.
class Lifespan {
public:
    void start(float seconds);
    /// True once it is over.
    bool run(float seconds) { return limited_ && time_.run(seconds); }

private:
    Countdown time_;
    bool limited_ = false;
};

/// Batches of a random size at a steady rate, the first at once, within a lifespan.
class BatchClock {
public:
    /// False, and logged, unless a batch may hold something.
    bool start(float lifespan, int largest_batch);
    /// How many are due in this frame.
    int advance(float seconds, float period);
    bool is_over() const { return over_; }

private:
    Lifespan lifespan_;
    Countdown next_batch_;
    int largest_batch_ = 0;
    bool over_ = false;
};

/// Phases, numbered from 0, that share a total time by weight. The overshoot of one carries into the next.
template <class Phase>
class PhaseClock {
public:
    /// False when the weights add up to nothing.
    bool start(std::span<const float> weights, float total) {
        const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
        if (sum <= 0.f) return false;
        lengths_.clear();
        for (const float weight : weights) lengths_.push_back(total * weight / sum);
        time_.set(0.f);
        enter(Phase{0});
        return true;
    }
    /// True when the phase's time is up; the owner then enters another.
    bool run(float seconds) { return time_.run(seconds); }
    void enter(Phase phase) {
        phase_ = phase;
        time_.extend(length());
    }
    void enter_next() { enter(static_cast<Phase>(to_int(phase_) + 1)); }

    Phase phase() const { return phase_; }
    float seconds_left() const { return time_.left(); }
    float remaining() const { return time_.share_of(length()); }

private:
    float length() const { return to_int(phase_) < std::ssize(lengths_) ? lengths_[to_int(phase_)] : 0.f; }

    std::vector<float> lengths_;
    Countdown time_;
    Phase phase_{0};
};

/// Starts the clock, or logs why it cannot.
template <class Phase>
bool start_phases(PhaseClock<Phase>& clock, std::span<const float> weights, float life_time) {
    if (life_time <= 0.f) return refuse_start("life_time: {}", life_time);
    return clock.start(weights, life_time) ||
           refuse_start("total_time: {}", std::accumulate(weights.begin(), weights.end(), 0.f));
}

}  // namespace vorn
