/*
 * Computes a swing that dies down around a rest value. The owner starts it, then calls advance and
 * reads value each frame; overshoot carries into the next phase, and one call ends at most one
 * phase.
 */
#include "game/effects/core/damped_wave.h"

namespace vorn {

void DampedWave::start(Vec3 rest, Vec3 amplitude, int half_waves, float half_wave_time) {
    *this = {};
    rest_ = rest;
    amplitude_ = amplitude;
    half_waves_left_ = half_waves;
    half_wave_time_ = half_wave_time;
}

void DampedWave::start_from_nothing(Vec3 rest, Vec3 amplitude, int half_waves, float growing_time) {
    // Growth is the first half of a half-wave: with 0.2 seconds of growing the half-wave takes
    // 0.4, and the sine reaches 1, the full rest value, at 0.2.
    start(rest, amplitude, half_waves, 2.f * growing_time);
    growing_ = true;
}

bool DampedWave::advance(float seconds) {
    constexpr float damping_step = .75f;
    time_ += seconds;
    const float phase_time = growing_ ? half_wave_time_ / 2.f : half_wave_time_;
    if (time_ < phase_time) return false;

    time_ -= phase_time;
    if (growing_) {
        growing_ = false;
    } else {
        --half_waves_left_;
        damping_ *= damping_step;
        // The factor itself shrinks, so an amplitude of 1 goes to -0.75, then 0.42 (0.75 *
        // 0.5625).
        amplitude_ *= -damping_;
    }
    return half_waves_left_ <= 0;
}

Vec3 DampedWave::value() const {
    if (half_wave_time_ <= 0.f) return rest_;
    const float swing = std::sin(time_ / half_wave_time_ * pi);
    if (growing_) return rest_ * swing;
    return half_waves_left_ > 0 ? rest_ + amplitude_ * swing : rest_;
}

float dying_swing(float progress, int cycles) {
    return (1.f - progress) * std::sin(progress * static_cast<float>(cycles) * 2.f * pi);
}

}  // namespace vorn
