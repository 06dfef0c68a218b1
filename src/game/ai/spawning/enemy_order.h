#pragma once

#include "game/prelude.h"

namespace vorn {

class GunCh;
class StageLevelInfo;
class VornDropper;

/// Everything that a generator decides about a new enemy. What is left out stays as the template has it.
struct EnemyOrder {
    Ref<GunCh> source;
    Vec3 position;
    Quat rotation;
    std::optional<float> scale;
    std::optional<int> ai_group;
    float wake_radius = -1.f;  // negative: awake from the start
    Ref<VornDropper> dropper;  // replaces the template's, also when empty
    Ref<StageLevelInfo> level;
    std::optional<float> hp_factor;
    std::optional<float> attack_factor;
    std::span<const float> speed_factor;  // a range; without one, the template's factor and a little more
    std::span<const float> life_tick;     // a range of seconds
    bool rises = true;                    // out of the ground; otherwise it already stands there
    std::vector<Vec3> patrol_route;       // for a skeleton
};

class Enemy;

/// The one way in which an enemy enters the stage. False, with a log line, when the template is no enemy.
bool place_enemy(const EnemyOrder& order);
/// The same for an enemy that has been made already; the order's source and scale are not used.
void enlist_enemy(Enemy& enemy, const EnemyOrder& order);

/// A turn about the vertical by any angle.
Quat random_heading();

/// Gives the tables of the Auto kind the player's level. Either may be empty.
void match_player_level(Ref<VornDropper> dropper, Ref<StageLevelInfo> level = nullptr);

}  // namespace vorn
