#pragma once

#include "game/prelude.h"

namespace vorn {
class GMap;
}

namespace playtest {

using namespace vorn;

/// The ways from one place on a stage's grid to all others. Positions are in the world.
class Navigator {
public:
    Navigator(const GMap& map, Vec3 start);

    /// In cells; nothing when there is no way.
    std::optional<int> steps_to(Vec3 goal) const;
    /// The same to any cell from which `goal` is in sight and within `range`, with that cell's centre, and at least
    /// `by` from `away_from` when that is given.
    std::optional<Vec3> vantage_on(Vec3 goal, float range, std::optional<Vec3> away_from = std::nullopt,
                                   float by = 0.f) const;
    /// The direction to take now; zero when there is no way.
    Vec3 heading_to(Vec3 goal) const;
    /// The centre of a reachable cell, different for each `choice`.
    Vec3 some_place(std::uint64_t choice) const;

    bool is_open(Vec3 position) const;
    /// Whether a straight walk from the start keeps `margin` clear of the walls.
    bool can_walk_straight(Vec3 goal, float margin) const;
    /// The target's own cell may be blocked, as a building's is.
    bool can_see(Vec3 from, Vec3 target) const;

private:
    struct Visit {
        Vec2i cell;
        int steps;
        std::size_t previous;
    };

    Vec2i cell_at(Vec3 position) const;
    Vec3 centre_of(Vec2i cell) const;
    const Visit* visit_at(Vec3 position) const;

    const GMap& map_;
    Vec3 start_;
    std::vector<Visit> visits_;  // nearest first
};

}  // namespace playtest
