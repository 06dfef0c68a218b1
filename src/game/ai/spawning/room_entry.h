#pragma once

#include "game/ai/spawning/enemy_order.h"
#include "game/ai/weighted_pick.h"
#include "game/prelude.h"

namespace vorn {

/// An enemy of a random room. It keeps the level and the size of its template.
struct RoomUnit {
    Ref<GunCh> zombie_templates;
    Ref<VornDropper> dropper;
    FIELDS(zombie_templates, dropper)
};

/// A weighted entry of units that come together in a random room.
template <class Unit>
struct RoomEntry : WeightedEntry {
    std::vector<float> life_tick;     // shortest and longest, in seconds
    float set_active_check_r = -1.f;  // the enemies' wake radius; negative: none
    int ai_group = -1;
    std::vector<Unit> unit_info;
    FIELDS(gen_dice, life_tick, set_active_check_r, ai_group, unit_info)

    EnemyOrder order(const RoomUnit& unit, Vec3 position, Quat rotation) const {
        return {.source = unit.zombie_templates,
                .position = position,
                .rotation = rotation,
                .ai_group = ai_group,
                .wake_radius = set_active_check_r,
                .dropper = unit.dropper,
                .life_tick = life_tick};
    }
};

/// Readies the entries for drawing and returns their total weight.
template <class Unit>
int prepare_room_entries(std::vector<RoomEntry<Unit>>& entries) {
    for (const auto& entry : entries) {
        for (const Unit& unit : entry.unit_info) match_player_level(unit.dropper);
    }
    return accumulate_weights(entries);
}

}  // namespace vorn
