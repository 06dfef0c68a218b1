/*
 * Runs the cycle of a spawner: wait out the interval, fall with the links, set the next interval,
 * then let the derived class's spawn_wave make the enemies. Each unit becomes an order, which
 * complete may add to before place_enemy gets it. A wave that counts for no enemy is not taken off
 * the limit.
 */
#include "game/ai/spawning/field_spawner.h"

#include "game/ai/spawning/format_position.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(FieldSpawner)

int FieldSpawner::run() {
    if (!count_down() || fall_with_links()) return 0;

    // Set before the wave is tried, so that a refused one waits for a whole interval.
    _remain_gen_tick = check_all_kill ? CHECK_ALL_KILL_TERM : getGenTick();
    // While an opponent lives, a check_all_kill spawner tries again a second later.
    if (is_no_more_gen() || (check_all_kill && is_any_opponent_alive())) return 0;

    const int spawned = spawn_wave();
    if (spawned > 0) decrease_gen_count();
    return spawned;
}

Object& FieldSpawner::player() { return VornRunner::Instance()->player_inst->object(); }

// The formation only lends the poses of its slots, so it is destroyed after use. `count` must not
// exceed its slots or the entry's units.
int FieldSpawner::spawn_formation(const GroupSpawnEntry& entry, int count, Vec3 position, Vec3 forward) {
    const auto formation =
        instantiate(entry.format_pos_type, {.position = position, .rotation = look_rotation(forward)});
    int spawned = 0;
    for (int index = 0; index < count; ++index) {
        const Object& slot = *formation->arr_trans[index];
        spawned += createOneEnemy(entry.life_tick, entry.unit_info[index], slot.position(), slot.forward());
    }
    destroy(formation->object());
    return spawned;
}

int FieldSpawner::createOneEnemy(std::span<const float> life_tick, const SpawnUnit& unit, Vec3 position, Vec3 forward) {
    if (!unit.stage_level_info || unit.speed_factor.size() != 2) {
        Log::error("[CHECK THIS] a unit needs stage_level_info and two values of speed_factor: <{}>", object().name());
        return 0;
    }
    EnemyOrder order = unit.order(life_tick, position, look_rotation(forward));
    complete(order);
    place_enemy(order);
    return 1;
}

}  // namespace vorn
