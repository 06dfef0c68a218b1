#pragma once

#include "game/prelude.h"

namespace vorn {

/// Half-waves to alternate sides of a rest value. Each is weaker than the last by a growing power of 0.75.
class DampedWave {
public:
    void start(Vec3 rest, Vec3 amplitude, int half_waves, float half_wave_time);
    /// Like `start`, after first growing from nothing to `rest` in half the time of a half-wave.
    void start_from_nothing(Vec3 rest, Vec3 amplitude, int half_waves, float growing_time);
    /// True when it has come to rest.
    bool advance(float seconds);

    Vec3 value() const;
    bool is_growing() const { return growing_; }
    /// Once at rest, how far the last step ran past the end of the last half-wave.
    float overrun() const { return time_; }

private:
    Vec3 rest_;
    Vec3 amplitude_;  // signed for the side of the present half-wave
    float damping_ = 1.f;
    float half_wave_time_ = 0.f;
    float time_ = 0.f;
    int half_waves_left_ = 0;
    bool growing_ = false;
};

/// `cycles` whole swings between -1 and 1 that die down as `progress` goes from 0 to 1.
float dying_swing(float progress, int cycles);

}  // namespace vorn
