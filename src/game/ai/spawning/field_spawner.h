#pragma once

#include "game/ai/spawning/enemy_generator.h"
#include "game/ai/spawning/spawn_entries.h"
#include "game/prelude.h"

namespace vorn {

/// The cycle of the generators that stand in a stage's run list.
class FieldSpawner : public EnemyGenerator {
    COMPONENT(FieldSpawner, EnemyGenerator)

    int run() final;

protected:
    template <class Entry>
    void prepare(std::vector<Entry>& entries) {
        _total_dice = accumulate_weights(entries);
        for (const Entry& entry : entries) {
            for (const SpawnUnit& unit : entry.units()) match_player_level(unit.dropper, unit.stage_level_info);
        }
    }

    static Object& player();

    // Both return how many units they count for. One that lacks its level or speed range is logged and left out.
    /// Lays the entry's formation out at a pose and makes its first `count` units in their slots.
    int spawn_formation(const GroupSpawnEntry& entry, int count, Vec3 position, Vec3 forward);
    /// One unit with all its values as they stand.
    int createOneEnemy(std::span<const float> life_tick, const SpawnUnit& unit, Vec3 position, Vec3 forward);

private:
    /// Makes room for one wave and spawns it. Returns how many enemies it counts for.
    virtual int spawn_wave() = 0;
    /// Adds what the spawner itself decides about each enemy.
    virtual void complete(EnemyOrder& /*order*/) const {}
};

}  // namespace vorn
