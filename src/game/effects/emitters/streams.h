#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/effects/motion/move_straight.h"
#include "game/prelude.h"

namespace vorn {

/// Sends pooled particles at a steady rate, for `life_time` or, when that is 0 or less, until it is reset.
class PooledStream : public BaseEffect {
    COMPONENT(PooledStream, BaseEffect)

    int num = 10;  // the size of the pool
    float particle_emit_time = .1f;
    FIELDS(num, particle_emit_time)

    bool Preloading() override;
    void DoReset() override;

private:
    virtual Ref<Object> particle_template() const = 0;
    /// Starts a particle that hides itself at its end; false when it does not start.
    virtual bool send(Object& particle) const = 0;

    bool begin() override;
    void advance(float seconds) override;

    std::vector<Ref<Object>> pool_;
    Lifespan lifespan_;
    Countdown _cur_emit_time;
};

/// Along a line, each at a random speed.
class LineExEff : public PooledStream {
    COMPONENT(LineExEff, PooledStream)

    Ref<Object> preb_particle;
    float min_particle_speed = 1.f, max_particle_speed = 1.f;
    MoveStraightEx2::SubState particle_substate = MoveStraightEx2::SubState::None;
    Vec3 a_pos;
    Vec3 b_pos;
    FIELDS(preb_particle, min_particle_speed, max_particle_speed, particle_substate, a_pos, b_pos)

private:
    Ref<Object> particle_template() const override { return preb_particle; }
    bool send(Object& particle) const override;
};

/// An exhaust: puffs that face the camera and travel a random distance, all at one speed.
class JetEngineEff : public PooledStream {
    COMPONENT(JetEngineEff, PooledStream)

    std::vector<Ref<Object>> preb_particles;
    float particle_life_time = 1.f;  // of a puff that travels the whole distance
    Vec3 local_dir;
    float distance = 0.f;
    Vec3 start_scale;
    Vec3 end_scale;
    FIELDS(preb_particles, particle_life_time, local_dir, distance, start_scale, end_scale)

private:
    Ref<Object> particle_template() const override;
    bool send(Object& particle) const override;
};

/// New particles along a line, `tab` apart. It emits for `life_time`, which is also how long each is on its way.
class LineEff : public BaseEffect {
    COMPONENT(LineEff, BaseEffect)

    Ref<Object> prebParticle;
    Vec3 a_pos;
    Vec3 b_pos;
    float tab = 1.f;
    int ani_loop = 0;
    int ani_total = 0;  // frames of a sprite sheet; cleared at the component's start, so only an owner can set it
    float ani_interval = 0.f;
    int max_particles = 10;
    FIELDS(prebParticle, a_pos, b_pos, tab, ani_loop, ani_total, ani_interval, max_particles)

    bool IsFinsih() const { return cur_state() == State::Stop && _particles.empty(); }

private:
    void init() override;
    bool begin() override;
    void advance(float seconds) override;
    bool make_particle();
    void remove_arrived();

    std::vector<Ref<MoveStraight>> _particles;
    float _delta_time = 0.f;
    Countdown _cur_life_time;
    Countdown _cur_delta_time;
};

}  // namespace vorn
