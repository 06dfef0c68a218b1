#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/plain_effect.h"
#include "game/effects/core/spin.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// A glow that swells and fades while it drifts along a tilted axis in a widening wave. `life_time` is one half-wave.
/// At its end it hides its object, which keeps it from finishing. Each half-wave that ends takes one from `count_vib`
/// and widens `amplitude_vib`, so that a loop plays on with what is left.
class Vortex : public BaseEffect {
    COMPONENT(Vortex, BaseEffect)

    bool loop = false;
    Vec3 start_pos;
    float local_rot_speed = 1.f;  // degrees a second
    int count_vib = 0;            // half-waves
    Vec3 amplitude_vib;           // of the first: x along the axis, y across it
    float angle = 30.f;           // the axis keeps this far above the horizontal
    FIELDS(loop, start_pos, local_rot_speed, count_vib, amplitude_vib, angle)

private:
    bool begin() override;
    void advance(float seconds) override;
    void RunStop() override { replay_or_complete_when_childless(loop); }
    void end_half_wave();
    Vec3 wave_offset() const;

    PassClock half_waves_;
    int half_waves_ended_ = 0;
    int _total_half_waves = 0;
    Spin spin_;
    float _cur_vib_factor = 1.f;
    float _start_vib = 0.f;  // the phase of the present half-wave
    float _cur_x = 0.f;      // how far the ended half-waves have gone along the axis
    float _z_rot = 0.f;
    Vec3 _org_scale;
};

/// Sends vortices out of a box, and completes when it has stopped and the last has gone, or when it has not been
/// started by its first frame.
class VortexGenerator : public PlainEffect {
    COMPONENT(VortexGenerator, PlainEffect)

    Ref<Object> prefVortex;
    float playing_time = 0.f;  // 0 or less is until it is stopped
    Vec3 center;
    Vec3 size;  // half the box
    float time_emitted = 1.f;
    int max_emitted_per_time = 5;
    float min_life_time = 0.f, max_life_time = 0.f;
    int min_count_vib = 0, max_count_vib = 0;
    float min_rot_speed = 0.f, max_rot_speed = 0.f;
    Vec3 min_amplitude_vib, max_amplitude_vib;
    FIELDS(prefVortex, playing_time, center, size, time_emitted, max_emitted_per_time, min_life_time, max_life_time,
           min_count_vib, max_count_vib, min_rot_speed, max_rot_speed, min_amplitude_vib, max_amplitude_vib)

private:
    static constexpr int most_vortices = 30;

    bool begin() override { return batches_.start(playing_time, max_emitted_per_time); }
    void advance(float seconds) override;
    void wind_down(float seconds) override;
    void idle() override;
    void make_vortex();
    void remove_spent();

    BatchClock batches_;
    std::vector<Ref<Object>> arBuffer;
    bool had_frame_ = false;
};

}  // namespace vorn
