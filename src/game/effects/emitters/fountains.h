#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/effects/motion/arcs.h"
#include "game/prelude.h"

namespace vorn {

/// Throws a fixed set of particles on ballistic arcs in the xy plane, for `life_time`. Without delays each flies once
/// for each start; with them, one that has hidden itself is thrown again.
class FountainBase : public BaseEffect {
    COMPONENT(FountainBase, BaseEffect)

    bool loop = false;
    float random_ready_time = 0.f;                                     // the longest delay of a first throw
    Vec3 min_range{-105.f, 300.f, 0.f}, max_range{105.f, 450.f, 0.f};  // of the start velocity
    float gravity = 250.f;
    float min_rot = 450.f, max_rot = 600.f;
    FIELDS(loop, random_ready_time, min_range, max_range, gravity, min_rot, max_rot)

protected:
    struct Drop {
        Ref<MoveParabolicTrajectory> flight;
        Countdown delay;
    };

    void add_drop(Object& particle, FinishType finish);
    /// Draws new launch values and puts the particle at its source.
    virtual void RecalculateMpt(MoveParabolicTrajectory& flight) const;
    virtual void relaunch(MoveParabolicTrajectory& flight) const { flight.PlayStart(); }
    /// Each frame, for a particle in the air of a fountain with delays.
    virtual void watch(MoveParabolicTrajectory& /*flight*/) const {}
    virtual bool is_endless() const { return false; }
    void RunStop() override { replay_or_complete(loop); }

    std::vector<Drop> drops_;

private:
    bool begin() override;
    void advance(float seconds) override;

    Countdown time_left_;
};

/// Its particles are copies, each throw has new values, and it waits for the last to land.
class Fountain : public FountainBase {
    COMPONENT(Fountain, FountainBase)

    float min_scale = .5f, max_scale = 1.f;
    std::vector<Ref<Object>> preb_particles;  // their trajectories need a floor
    int num = 0;
    FIELDS(min_scale, max_scale, preb_particles, num)

    bool Preloading() override;

protected:
    void RecalculateMpt(MoveParabolicTrajectory& flight) const override;

private:
    void relaunch(MoveParabolicTrajectory& flight) const override;
    void RunStop() override;
};

/// A fountain whose particles spin, start in a box and share a floor.
class Waterfall : public Fountain {
    COMPONENT(Waterfall, Fountain)

    using LimitData = MoveParabolicTrajectory::LimitData;

    Vec3 min_start_pos, max_start_pos;  // an axis on which they are equal gives 0
    LimitData limit_data;
    FIELDS(min_start_pos, max_start_pos, limit_data)

private:
    void RecalculateMpt(MoveParabolicTrajectory& flight) const override;
};

/// Its particles are existing objects, which spin and finish as the fountain does.
class FountainEx : public FountainBase {
    COMPONENT(FountainEx, FountainBase)

    std::vector<Ref<Object>> inst_particles;
    FIELDS(inst_particles)

    bool Preloading() override;

private:
    void RecalculateMpt(MoveParabolicTrajectory& flight) const override;
};

/// Existing objects that start in a box and are thrown again from below `limit_y`. Endless without a `life_time`.
class WaterfallEx : public FountainEx {
    COMPONENT(WaterfallEx, FountainEx)

    float limit_y = -400.f;             // in the world
    Vec3 min_start_pos, max_start_pos;  // an axis on which they are equal gives 0
    FIELDS(limit_y, min_start_pos, max_start_pos)

private:
    void RecalculateMpt(MoveParabolicTrajectory& flight) const override;
    void watch(MoveParabolicTrajectory& flight) const override;
    bool is_endless() const override { return life_time <= 0.f; }
};

}  // namespace vorn
