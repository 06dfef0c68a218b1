/*
 * Keeps a list of floor zones that hurt now or soon, and answers how bad a place is. Each survey
 * throws the zones away and builds them again from the live shots, enemies, spikes, warning rings
 * and falling boxes, so the answers are as old as the last survey. Only the spike timings outlive
 * a survey, because they are learned by watching the same skewers over time.
 */
#include "playtest/bot/hazards.h"

#include "game/ai/ai_manager.h"
#include "game/ai/behaviours/dash_point_ai.h"
#include "game/characters/enemies/enemy_bomber.h"
#include "game/characters/enemies/enemy_zombie.h"
#include "game/combat/boxes/vorn_drop_box.h"
#include "game/combat/bullets/direct_rolling_bullet.h"
#include "game/combat/bullets/lobbed_bullets.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/effects/tweens/scaling.h"
#include "game/stage/fixtures/skewer_group.h"
#include "game/stage/runner/vorn_runner.h"

namespace playtest {

namespace {

constexpr float safety_margin = .2f;
constexpr float shot_lane_length = 2.6f, shot_lane_radius = .22f, wide_lane_radius = .55f;
constexpr float falling_box_radius = .6f;
constexpr double seconds_to_cross_spikes = .8;

}  // namespace

float Hazards::Zone::distance_to(Vec3 place) const {
    const Vec3 line = to - from;
    // Clamping keeps the nearest point between the two ends. A circle has both ends in one place,
    // which would divide zero by zero.
    const float along = from == to ? 0.f : clamp01(glm::dot(place - from, line) / glm::dot(line, line));
    return glm::distance(place, from + line * along);
}

void Hazards::survey(const VornRunner& runner) {
    zones_.clear();
    add_shots();
    add_enemies(runner);
    add_spikes();
    for (const Ref<ProjectorScaling> ring : Scene::find_all<ProjectorScaling>()) {
        // Takes the size the ring will grow to, not the one it has now.
        if (ring->sub_state == ProjectorScaling::SubState::Normal) add_circle(ring->object(), ring->end_scale);
    }
    // A box's ring is gone before it lands.
    for (const Ref<VornDropBox> box : Scene::find_all<VornDropBox>()) {
        if (box->uid() < 0) add_circle(box->object(), falling_box_radius);
    }
}

float Hazards::danger_at(Vec3 place) const {
    float danger = 0.f;
    for (const Zone& zone : zones_) {
        // The slope inside a zone shows the shortest way out of it.
        const float depth = 1.f - zone.distance_to(place) / zone.radius;
        // Anywhere inside costs at least .4, so even a rim is worth avoiding. Halfway to the
        // middle of a zone is .4 + .6 * .5 = .7, and two such zones add up to 1.4.
        if (depth > 0.f) danger += .4f + .6f * depth;
    }
    return danger;
}

bool Hazards::is_any_near(Vec3 place, float reach) const {
    return std::ranges::any_of(zones_, [&](const Zone& zone) { return zone.distance_to(place) < zone.radius + reach; });
}

// A lane of no length, which distance_to treats as a circle.
void Hazards::add_circle(const Object& centre, float radius) { add_lane(centre, 0.f, radius); }

void Hazards::add_lane(const Object& source, float length, float radius) {
    // Zones lie on the flattened floor and distances are taken in full, so a place should be
    // flattened too before it is asked about.
    const Vec3 from = flattened(source.position());
    zones_.push_back({from, from + normalized(flattened(source.forward())) * length, radius + safety_margin});
}

void Hazards::add_shots() {
    for (const Ref<Bullet> shot : WeaponManager::Instance()->live_bullets()) {
        // A shell hurts only on its ring.
        if (!shot || shot->owner_hostile() == GunGo::HOSTILE::FRIEND || shot.as<ShellBullet>()) continue;
        if (const auto bomb = shot.as<DirectRollingBullet>()) {
            add_circle(bomb->object(), bomb->boom_info.SPLASH_RADIUS);
        } else if (shot->act() == Bullet::ACT::NONE || shot->act() == Bullet::ACT::FLYING) {
            const bool is_wide = shot->fire_type() == Bullet::FIRE::DIRECT_BOX;
            // The lane starts at the shot and runs ahead of it; the floor it has already crossed
            // is free again, but for the radius.
            add_lane(shot->object(), shot_lane_length, is_wide ? wide_lane_radius : shot_lane_radius);
        }
    }
}

void Hazards::add_enemies(const VornRunner& runner) {
    for (const Ref<GunCh> character : runner.ai_manager->characters()) {
        const Ref<Enemy> enemy = character.as<Enemy>();
        // The list of characters holds more than enemies.
        if (!enemy) continue;
        const Enemy::ZI_ACT act = enemy->zi_act();
        if (const auto bomber = enemy.as<EnemyBomber>(); bomber && act == Enemy::ZI_ACT::ATTACK) {
            add_circle(bomber->object(), bomber->_boom_info.SPLASH_RADIUS);
        } else if (const auto zombie = enemy.as<EnemyZombie>(); zombie && act == Enemy::ZI_ACT::READY_BOOM) {
            add_circle(zombie->object(), zombie->getRealBoomRange());
        } else if (const auto armed = enemy.as<ArmedEnemy>(); armed && act == Enemy::ZI_ACT::DASH) {
            // Covers the whole length of the dash, measured from where the enemy is at this
            // survey.
            add_lane(armed->object(), armed->dash_point_AI->dash_distance, wide_lane_radius);
        }
    }
}

void Hazards::add_spikes() {
    // Drops skewers that no longer exist, so the list does not grow from stage to stage.
    std::erase_if(spikes_, [](const Spikes& spikes) { return !spikes.skewer; });
    for (const Ref<SkewerGroup> group : Scene::find_all<SkewerGroup>()) {
        for (const Ref<SkewerAni> skewer : group->skwer_ani) {
            // The kind is tested first, so other kinds are never timed.
            if (skewer->kind() != SkewerAni::KIND::Normal || !is_due(skewer, group->round_time)) continue;
            add_circle(skewer->object(), skewer->world_check_r);
        }
    }
}

bool Hazards::is_due(Ref<SkewerAni> skewer, float round_seconds) {
    auto watched = std::ranges::find(spikes_, skewer, &Spikes::skewer);
    // A skewer seen for the first time counts as having just risen, which is a guess until it is
    // seen up.
    if (watched == spikes_.end()) watched = spikes_.insert(watched, {skewer, Time::now()});
    if (skewer->act() == SkewerAni::ACT::UP) {
        // Renewed on every survey while it is up, so the round is counted from the last time it
        // was seen up.
        watched->last_rise = Time::now();
        return true;
    }
    // Long overdue ones have been switched off.
    const double seconds_to_rise = watched->last_rise + round_seconds - Time::now();
    // With a round of 3 seconds the spikes are due from 2.2 to 3.8 seconds after they were last
    // up. Past that they count as harmless until they rise again.
    return std::abs(seconds_to_rise) < seconds_to_cross_spikes;
}

}  // namespace playtest
