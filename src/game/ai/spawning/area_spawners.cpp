/*
 * Raises waves of enemies inside rectangles, either one by one or as a group. One generator draws
 * an entry and an area for each enemy, the other draws both once for the whole wave; both check
 * their lists and ask for room under the enemy cap before raising anything. The drawn area index
 * is kept in the object, where placing and grouping read it.
 */
#include "game/ai/spawning/area_spawners.h"

#include "engine/scene/content_check.h"
#include "game/ai/ground.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/format_position.h"
#include "game/characters/base/gun_ch.h"

namespace vorn {

REGISTER_COMPONENT(AreaSpawner)
REGISTER_COMPONENT(ZombieGenerator)
REGISTER_COMPONENT(ZombieGeneratorFormat)

// Every wave is raised in one of the areas, which the generator checks before it raises any.
void AreaSpawner::check_content(ContentCheck& check) const { check.at_least(area, 1, "area"); }

void AreaSpawner::complete(EnemyOrder& order) const {
    const int area_group = area[_cur_area_dice].area_ai_group;
    // An area's own group wins; a negative one falls back to the generator's.
    order.ai_group = area_group >= 0 ? area_group : ai_group;
    order.wake_radius = set_active_check_r;
}

void ZombieGenerator::init() {
    AreaSpawner::init();
    prepare(gen_info);
}

int ZombieGenerator::spawn_wave() {
    if (!has_any(gen_info.size(), "gen_info") || !has_any(area.size(), "area") || !make_room_for(dice_num)) return 0;
    int spawned = 0;
    for (int turn = 0; turn < dice_num; ++turn) {
        // A negative draw falls back to the first entry.
        if (create_from(gen_info[std::max(genNow(), 0)])) ++spawned;
    }
    return spawned;
}

bool ZombieGenerator::create_from(const Qven& entry) {
    // The area comes first, because both getRandomPos and complete read its index.
    choose_area();
    const Vec3 position = getRandomPos(_cur_area_dice);
    EnemyOrder order = entry.order(entry.life_tick, position, random_heading());
    // A factor of zero or less counts as left out, which the emptied optional expresses.
    for (std::optional<float>* factor : {&order.scale, &order.hp_factor, &order.attack_factor}) {
        if (**factor <= 0.f) factor->reset();
    }
    complete(order);
    return place_enemy(order);
}

void ZombieGeneratorFormat::init() {
    AreaSpawner::init();
    prepare(gen_info);
}

int ZombieGeneratorFormat::spawn_wave() {
    if (!has_any(gen_info.size(), "gen_info") || !has_any(area.size(), "area")) return 0;
    const Qven& entry = gen_info[std::max(genNow(), 0)];
    // A group larger than the cap is cut down to it: 12 units under a cap of 8 ask for room for 8.
    const int count = std::min(entry.size(), enemy_cap());
    if (count == 0 || !make_room_for(count)) return 0;

    choose_area();
    if (!entry.format_pos_type) return scatter(entry, count);
    const Vec3 position = getRandomPos(_cur_area_dice);
    return spawn_formation(entry, count, position, ground_direction(position, player().position()));
}

int ZombieGeneratorFormat::scatter(const Qven& entry, int count) {
    int spawned = 0;
    for (const UnitInfo& unit : entry.units().first(count)) {
        const Vec3 position = getRandomPos(_cur_area_dice);
        const Vec3 forward{Rng::real(-1.f, 1.f), 0.f, Rng::real(-1.f, 1.f)};
        spawned += createOneEnemy(entry.life_tick, unit, position, forward);
    }
    return spawned;
}

}  // namespace vorn
