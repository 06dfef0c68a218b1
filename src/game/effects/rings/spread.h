#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

class MoveAccelStraight;

/// Sends particles from the centre out to a ring in the xy plane, over `life_time`.
class RingSpread : public BaseEffect {
    COMPONENT(RingSpread, BaseEffect)

    float radius = 0.f;
    bool inside = false;  // the particles end anywhere within the ring
    FIELDS(radius, inside)

protected:
    struct Particle {
        Ref<MoveAccelStraight> move;
        Ref<BaseEffect> look;  // optional: plays along with the move
    };

    void launch(const std::vector<Particle>& particles) const;
    void advance(float) override { Stop(); }
};

/// Makes new particles at every start, which fade in and stay.
class Spread : public RingSpread {
    COMPONENT(Spread, RingSpread)

    std::vector<Ref<Object>> preb_particles;
    int num = 0;
    Vec3 cur_pos;  // where the effect moves to at its start
    FIELDS(preb_particles, num, cur_pos)

private:
    bool begin() override;
    void RunStop() override;
};

/// Sends the same particles out again at every start.
class PooledSpread : public RingSpread {
    COMPONENT(PooledSpread, RingSpread)

    bool loop = false;
    FIELDS(loop)

    bool Preloading() override;

protected:
    virtual std::vector<Particle> make_particles() = 0;

private:
    bool begin() override;
    void RunStop() override;

    std::vector<Particle> particles_;
    Countdown time_left_;
};

/// Its particles are copies that fade in and out.
class SpreadEx : public PooledSpread {
    COMPONENT(SpreadEx, PooledSpread)

    std::vector<Ref<Object>> preb_particles;
    int num = 0;
    FIELDS(preb_particles, num)

private:
    std::vector<Particle> make_particles() override;
    virtual Ref<BaseEffect> set_up_look(Object& particle) const;
};

/// Its particles are copies that play their own `Scaling`.
class SpreadEx2 : public SpreadEx {
    COMPONENT(SpreadEx2, SpreadEx)

private:
    /// The copy's own `Scaling`, if it has one, set to last as long as the spread.
    Ref<BaseEffect> set_up_look(Object& particle) const override;
};

/// Its particles are existing objects, which start from where they stand and play their own `Scaling`, for as long as
/// it is set to last.
class SpreadEx3 : public PooledSpread {
    COMPONENT(SpreadEx3, PooledSpread)

    std::vector<Ref<Object>> inst_particles;
    FIELDS(inst_particles)

private:
    std::vector<Particle> make_particles() override;
};

}  // namespace vorn
