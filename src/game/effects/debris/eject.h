#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/particles.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Throws a burst of copies out of a box to both sides, and completes when the last has gone.
class Eject : public BaseEffect {
    COMPONENT(Eject, BaseEffect)

    Ref<Object> prefParticle;
    float min_scale = 0.f, max_scale = 0.f;
    float min_distance = 0.f, max_distance = 0.f;
    float min_height = 0.f, max_height = 0.f;
    float min_life_time = 0.f, max_life_time = 0.f;
    float rot_speed = 0.f;  // degrees over a copy's whole life
    Vec3 center;
    Vec3 size;  // half the box
    int max_particles = 30;
    FIELDS(prefParticle, min_scale, max_scale, min_distance, max_distance, min_height, max_height, min_life_time,
           max_life_time, rot_speed, center, size, max_particles)

private:
    bool begin() override;
    void advance(float) override { Stop(); }
    void RunStop() override;
    void throw_copy(Vec3 side);

    ParticleHolder particles_{"eject particles"};
};

/// Keeps emitting copies with random ballistic flights, which their template must start and end.
class EjectEx : public BaseEffect {
    COMPONENT(EjectEx, BaseEffect)

    Ref<Object> goParent;  // optional
    Ref<Object> pivot;     // where the copies start
    Ref<Object> template_effect;
    float gravity_min = 300.f, gravity_max = 450.f;
    Vec3 init_velocity_min{-105.f, 300.f, 0.f}, init_velocity_max{105.f, 450.f, 0.f};
    float rot_speed_min = 450.f, rot_speed_max = 600.f;
    float term_time = 0.f;  // seconds between emissions
    int num_per_term = 1;
    FIELDS(goParent, pivot, template_effect, gravity_min, gravity_max, init_velocity_min, init_velocity_max,
           rot_speed_min, rot_speed_max, term_time, num_per_term)

private:
    bool begin() override;
    void advance(float seconds) override;
    void emit_copy() const;

    Countdown time_left_;  // a start adds to it
    Countdown _cur_term_time;
};

}  // namespace vorn
