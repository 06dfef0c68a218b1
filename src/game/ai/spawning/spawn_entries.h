#pragma once

#include "game/ai/spawning/enemy_order.h"
#include "game/ai/weighted_pick.h"
#include "game/prelude.h"

namespace vorn {

class FormatPosition;

/// A rectangle of world x and z, by two opposite corners.
struct SpawnArea {
    int area_ai_group = -1;  // of the enemies that rise here; negative: the generator's
    std::array<float, 2> left_top{-.5f, .5f};
    std::array<float, 2> right_bottom{.5f, -.5f};
    Ref<Object> origin;  // optional: the corners are counted from it
    FIELDS(area_ai_group, left_top, right_bottom, origin)

    Vec3 getRandomPos(float height) const;
};

/// One enemy of a field spawner.
struct SpawnUnit {
    Ref<GunCh> zombie_templates;
    float settle_scale = 1.f;
    Ref<VornDropper> dropper;
    Ref<StageLevelInfo> stage_level_info;
    std::vector<float> speed_factor;  // lowest and highest
    float hp_factor = 1.f;
    float attack_factor = 1.f;
    FIELDS(zombie_templates, settle_scale, dropper, stage_level_info, speed_factor, hp_factor, attack_factor)

    EnemyOrder order(std::span<const float> life_tick, Vec3 position, Quat rotation) const;
};

/// A weighted entry of single enemies.
struct SingleSpawnEntry : WeightedEntry, SpawnUnit {
    std::vector<float> life_tick;  // shortest and longest, in seconds
    FIELDS(gen_dice, life_tick, zombie_templates, settle_scale, dropper, stage_level_info, speed_factor, hp_factor,
           attack_factor)

    std::span<const SpawnUnit> units() const { return {static_cast<const SpawnUnit*>(this), 1}; }
};

/// A weighted entry of a group that comes together.
struct GroupSpawnEntry : WeightedEntry {
    std::vector<float> life_tick;
    Ref<FormatPosition> format_pos_type;  // a template; empty: scattered
    std::vector<SpawnUnit> unit_info;
    FIELDS(gen_dice, life_tick, format_pos_type, unit_info)

    std::span<const SpawnUnit> units() const { return unit_info; }
    /// Its units, as far as the formation has slots for them.
    int size() const;
};

}  // namespace vorn
