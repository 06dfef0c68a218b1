#pragma once

#include "game/ai/spawning/field_spawner.h"
#include "game/prelude.h"

namespace vorn {

/// Raises enemies just out of sight all around the player, from one more direction with every wave.
class RingSpawner : public FieldSpawner {
    COMPONENT(RingSpawner, FieldSpawner)

    struct Place {
        Vec3 position;
        Vec3 forward;  // toward the player
        bool is_standable = false;
    };

    static constexpr float ADD_RANGE = .1f;

    float range = -1.f;                  // the ring's radius; negative: the edge of the view
    std::vector<int> direction_per_zen;  // fewest and most directions
    FIELDS(range, direction_per_zen)

    void init() override;
    /// One more than `count`, within the bounds.
    int getDirectionPerZen(int count) const;
    /// On the ring, or as much nearer to the player as it takes to find ground.
    Place GetPosition_N_forward_onlyValidGrid(int index, int total) const;

protected:
    void add_direction() { _num_direction_per_zen = getDirectionPerZen(_num_direction_per_zen); }

    int _num_direction_per_zen = 0;
};

/// One enemy from each direction.
class DravikGenerator : public RingSpawner {
    COMPONENT(DravikGenerator, RingSpawner)

    using Qven = SingleSpawnEntry;

    std::vector<Qven> gen_info;
    bool dice_once = true;  // false: a new entry for each enemy
    FIELDS(gen_info, dice_once)

    KIND kind() const override { return KIND::Dravik; }
    void init() override;
    int genNow() const { return draw_weighted(gen_info, _total_dice); }

private:
    int spawn_wave() override;
};

/// A formation from each direction, or the units of a group by turns.
class DravikGeneratorFormat : public RingSpawner {
    COMPONENT(DravikGeneratorFormat, RingSpawner)

    using Qven = GroupSpawnEntry;
    using UnitInfo = SpawnUnit;

    std::vector<Qven> gen_info;
    FIELDS(gen_info)

    KIND kind() const override { return KIND::DravikFormat; }
    void init() override;
    int genNow() const { return draw_weighted(gen_info, _total_dice); }

private:
    int spawn_wave() override;
};

}  // namespace vorn
