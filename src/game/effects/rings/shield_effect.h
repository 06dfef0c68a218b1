#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Has the `Spread` on its object send out a ring, makes the particles wobble, carries the ring from `a_pos` to
/// `b_pos`, and then keeps it turning until its owner ends it.
class ShieldEffect : public BaseEffect {
    COMPONENT(ShieldEffect, BaseEffect)

    ENUM(SubState, None = -1, Spreading, Vibrating, Moving, Rotating, Max);

    std::array<float, 4> step_life_time{};  // shares of `life_time`
    int num = 0;
    int count_vib = 0;  // 0 skips the wobble
    Vec3 amplitude_vib;
    bool rotate = false;
    float rot_speed = 1.f;  // degrees a second
    Vec3 a_pos;
    Vec3 b_pos;
    FIELDS(step_life_time, num, count_vib, amplitude_vib, rotate, rot_speed, a_pos, b_pos)

private:
    bool begin() override;
    void advance(float seconds) override;
    void end_step();
    void turn_particles(float seconds) const;

    PhaseClock<SubState> steps_;
};

}  // namespace vorn
