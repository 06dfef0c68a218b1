/*
 * Turns spawner data into what a spawn needs: a random spot in an area, an order for one enemy,
 * and the number of group units that can be placed.
 */
#include "game/ai/spawning/spawn_entries.h"

#include "game/ai/spawning/format_position.h"

namespace vorn {

Vec3 SpawnArea::getRandomPos(float height) const {
    const float x = Rng::real(left_top[0], right_bottom[0]);
    const float z = Rng::real(left_top[1], right_bottom[1]);
    // Only the origin's position moves the area; its rotation does not turn the rectangle.
    return Vec3(x, height, z) + (origin ? flattened(origin->position()) : Vec3());
}

EnemyOrder SpawnUnit::order(std::span<const float> life_tick, Vec3 position, Quat rotation) const {
    return {.source = zombie_templates,
            .position = position,
            .rotation = rotation,
            .scale = settle_scale,
            .dropper = dropper,
            .level = stage_level_info,
            .hp_factor = hp_factor,
            .attack_factor = attack_factor,
            .speed_factor = speed_factor,
            .life_tick = life_tick};
}

int GroupSpawnEntry::size() const {
    // Six units and a formation of four slots give 4; without a formation all six count.
    const std::size_t slots = format_pos_type ? format_pos_type->arr_trans.size() : unit_info.size();
    return static_cast<int>(std::min(unit_info.size(), slots));
}

}  // namespace vorn
