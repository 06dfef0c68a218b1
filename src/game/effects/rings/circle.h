#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/spin.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Keeps spawning particles on a turning ring. They must end by themselves.
class Circle : public BaseEffect {
    COMPONENT(Circle, BaseEffect)

    std::vector<Ref<Object>> preb_particles;
    float radius = 0.f;
    bool inside = false;
    int min_num = 1;  // particles in one emission
    int max_num = 1;
    float self_rotation_speed = 0.f;  // degrees a second
    float time_emitted = .1f;
    FIELDS(preb_particles, radius, inside, min_num, max_num, self_rotation_speed, time_emitted)

private:
    bool begin() override;
    void advance(float seconds) override;
    void emit();

    Spin spin_;
    Countdown next_emission_;
};

/// Lays existing objects out on a ring and turns it.
class CircleEx : public BaseEffect {
    COMPONENT(CircleEx, BaseEffect)

    bool is_random = false;  // the start angle, and the turn of each object
    std::vector<Ref<Object>> inst_particles;
    float radius = 0.f;
    bool inside = false;
    Vec3 factor_eular = axis::forward;
    float self_rotation_speed = 0.f;
    FIELDS(is_random, inst_particles, radius, inside, factor_eular, self_rotation_speed)

private:
    bool begin() override;
    void advance(float seconds) override { spin_.turn(object(), factor_eular, seconds); }

    Spin spin_;
};

}  // namespace vorn
