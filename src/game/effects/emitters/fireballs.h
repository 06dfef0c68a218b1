#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/plain_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Leaves copies along a line between two world points, and destroys itself once they have all gone.
class Fireball : public PlainEffect {
    COMPONENT(Fireball, PlainEffect)

    Ref<Object> prebParticle;
    float life_time = 0.f;
    float random_pos = 0.f;     // how far a copy may stray in x and y; it shrinks as the fireball goes
    float random_factor = 0.f;  // how much of that is lost each second
    float max_dis = 0.f;        // between copies
    float min_dis = 0.f;
    Vec3 start_scale{1.f};
    Vec3 end_scale{1.f};
    Vec3 a_pos;
    Vec3 b_pos;
    FIELDS(prebParticle, life_time, random_pos, random_factor, max_dis, min_dis, start_scale, end_scale, a_pos, b_pos)

private:
    bool begin() override;
    void advance(float seconds) override;
    void wind_down(float seconds) override;
    void leave_copy(Vec3 point, float progress);

    PassClock clock_;
    Vec3 _created_pos;
};

/// Charges at `a_pos`, flies with a trail, and bursts at `b_pos`. Its copies must end by themselves.
class FireballEx : public BaseEffect {
    COMPONENT(FireballEx, BaseEffect)

    ENUM(SubState, None = -1, Starting, Moving, Crashing, Max);

    bool loop = false;
    std::array<Ref<Object>, 3> preb_particles;  // for each step; any may be empty
    std::array<float, 3> step_life_time{};      // shares of `life_time`, which a start turns into seconds
    std::array<Vec3, 3> scale_particles;
    float time_emitted_when_moving = .1f;
    bool local = false;  // otherwise the points are in the world
    Vec3 a_pos;
    Vec3 b_pos;
    FIELDS(loop, preb_particles, step_life_time, scale_particles, time_emitted_when_moving, local, a_pos, b_pos)

private:
    bool begin() override;
    void advance(float seconds) override;
    void RunStop() override { replay_or_complete_when_childless(loop); }
    void end_step();
    /// A copy of the present step's template, if it has one.
    Ref<Object> make_copy(Vec3 point) const;

    PhaseClock<SubState> steps_;
    Countdown _cur_moving_time;
    Ref<Object> cur_go;  // the charge or the burst
};

/// Launches one fireball at each target when its owner starts it, and is destroyed after the last.
class CrashMeteorites : public BaseEffect {
    COMPONENT(CrashMeteorites, BaseEffect)

    Ref<Object> preb;  // carries a FireballEx
    std::vector<Vec3> targets;
    FIELDS(preb, targets)

private:
    void init() override;
    bool begin() override;
    void advance(float) override { Stop(); }
    void RunStop() override { replay_or_complete_when_childless(false); }
};

}  // namespace vorn
