/*
 * Turns an order into an enemy in play. place_enemy checks the template, instantiates it at the
 * ordered pose and hands the result to enlist_enemy, which also takes enemies made elsewhere.
 * There the enemy is initialised, then given its field, dropper, strength and way of entering. It
 * goes to AiManager last, once all of that is settled.
 */
#include "game/ai/spawning/enemy_order.h"

#include "game/ai/ai_manager.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/enemy_generator.h"
#include "game/characters/enemies/enemy_skeleton.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

namespace {

/// Nothing unless the list is a range of two.
std::optional<float> draw_from(std::span<const float> range) {
    return range.size() == 2 ? std::optional(Rng::real(range[0], range[1])) : std::nullopt;
}

// The level and all three factors must be in place before setSpec is called; the outrage boost
// comes after it.
void give_strength(Enemy& enemy, const EnemyOrder& order) {
    if (order.level) enemy.stage_level_info = order.level->copy_to(enemy.object());
    enemy.settle_hp_f = order.hp_factor.value_or(enemy.settle_hp_f);
    enemy.settle_attack_f = order.attack_factor.value_or(enemy.settle_attack_f);
    const auto speed = draw_from(order.speed_factor);
    // Without a range of two, a template factor of 1 and a random extra of 0.1 give 1.1. A drawn
    // factor replaces the template's and gets no extra.
    enemy.settle_speed_f = speed ? *speed : enemy.settle_speed_f + EnemyGenerator::GetRandomSpeedAlpha();
    enemy.setSpec();

    if (VornRunner::Instance()->is_outrage()) {
        enemy.RageNow(DontDestroyRes::Skill_SPEED->outrage_speed_f, DontDestroyRes::Skill_SPEED->enemy_max_speed);
    }
}

void send_in(Enemy& enemy, const EnemyOrder& order) {
    if (const auto life = draw_from(order.life_tick)) enemy.setLifeTick(*life);
    if (order.rises) {
        enemy.setOnEarth();
    } else {
        // A radius of -1 starts the enemy active, one of 3 leaves it inactive.
        enemy.setActiveState(order.wake_radius < 0.f);
    }

    // For any other kind of enemy the cast gives null and the route is ignored.
    const auto skeleton = Ref<Enemy>(enemy).as<EnemySkeleton>();
    if (skeleton && !order.patrol_route.empty()) skeleton->SetPatrolMovePositions(order.patrol_route);
}

}  // namespace

bool place_enemy(const EnemyOrder& order) {
    const auto source = order.source.as<Enemy>();
    if (!source) {
        Log::error("[NEED] coding: {}", enum_name(order.source ? order.source->kind() : GunChDef::KIND::UNKNOWN));
        return false;
    }
    // The level may come from the order or from the template, but one of them must have it. Both
    // tests come before instantiate, so a refused order leaves no object behind.
    if (!order.level && !source->stage_level_info) {
        Log::error("[CHECK THIS] no stage_level_info for <{}>", source->object().name());
        return false;
    }

    Enemy& enemy = *instantiate(source, {.position = order.position, .rotation = order.rotation});
    if (order.scale) enemy.object().set_local_scale(*order.scale);
    enlist_enemy(enemy, order);
    return true;
}

void enlist_enemy(Enemy& enemy, const EnemyOrder& order) {
    enemy.setUID(-1);
    enemy.init();
    if (order.ai_group) enemy.setAIGroup(*order.ai_group);
    enemy.setField(VoxelFieldManager::cur_field(), true);
    enemy.settle_check_r = order.wake_radius;
    enemy.dropper = order.dropper;
    give_strength(enemy, order);
    send_in(enemy, order);
    AiManager::Instance()->insertAi(enemy, false);
}

Quat random_heading() { return angle_axis(Rng::real(0.f, 360.f), axis::up); }

void match_player_level(Ref<VornDropper> dropper, Ref<StageLevelInfo> level) {
    const int player_level = DontDestroyRes::Instance()->GetAutoTargetLevel();
    if (const auto following = dropper.as<AutoVornDropper>()) following->SetTargetLevel(player_level);
    if (level && level->kind() == StageLevelInfo::KIND::Auto) level->target_skill_level = player_level;
}

}  // namespace vorn
