/*
 * Spawns waves on a ring around the player. init fixes the radius and the first number of
 * directions, and each spawn_wave draws an entry, makes room for the whole wave and places its
 * enemies facing inward. A wave that gets through raises the number of directions for the next
 * one, while a refused wave does not.
 */
#include "game/ai/spawning/ring_spawners.h"

#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/format_position.h"
#include "game/characters/base/gun_ch.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(RingSpawner)
REGISTER_COMPONENT(DravikGenerator)
REGISTER_COMPONENT(DravikGeneratorFormat)

void RingSpawner::init() {
    FieldSpawner::init();
    _num_direction_per_zen = getDirectionPerZen(0);
    // A radius set in the data is kept. Otherwise it is taken from the main camera's view, with a
    // fixed fallback when that gives a negative range.
    if (range >= 0.f) return;

    constexpr float range_without_view = 2.1f;
    const float edge_of_view = EtcUtil::GetRange_forOutofScreen(EnvInfo::Instance()->GetCamera(EnvInfo::MAIN));
    range = edge_of_view < 0.f ? range_without_view : edge_of_view + ADD_RANGE;
}

// With bounds {3, 5}, a count of 0 gives 3, then 4, then 5, and 5 stays 5. Without bounds the
// number grows by one each time.
int RingSpawner::getDirectionPerZen(int count) const {
    int next = count + 1;
    if (!direction_per_zen.empty()) next = std::max(next, direction_per_zen[0]);
    if (direction_per_zen.size() > 1) next = std::min(next, direction_per_zen[1]);
    return next;
}

RingSpawner::Place RingSpawner::GetPosition_N_forward_onlyValidGrid(int index, int total) const {
    const Vec3 center = player().position();
    const Vec3 outward = GetForwardByAngle(player().forward(), index, total);
    Place place{.forward = -outward};
    place.is_standable =
        VoxelFieldManager::cur_field()->SearchValidGrid(place.position, center + outward * range, center);
    return place;
}

void DravikGenerator::init() {
    RingSpawner::init();
    prepare(gen_info);
}

int DravikGenerator::spawn_wave() {
    // Room is made for every direction, though some may turn out to have no ground and stay empty.
    if (!has_any(gen_info.size(), "gen_info") || !make_room_for(_num_direction_per_zen)) return 0;

    int drawn = genNow();
    int spawned = 0;
    for (int direction = 0; direction < _num_direction_per_zen; ++direction) {
        const Place place = GetPosition_N_forward_onlyValidGrid(direction, _num_direction_per_zen);
        if (!place.is_standable) continue;
        // A draw of -1 falls back to the first entry.
        const Qven& entry = gen_info[std::max(drawn, 0)];
        spawned += createOneEnemy(entry.life_tick, entry, place.position, place.forward);
        if (!dice_once) drawn = genNow();
    }
    add_direction();
    return spawned;
}

void DravikGeneratorFormat::init() {
    RingSpawner::init();
    prepare(gen_info);
}

int DravikGeneratorFormat::spawn_wave() {
    if (!has_any(gen_info.size(), "gen_info")) return 0;
    const Qven& entry = gen_info[std::max(genNow(), 0)];
    // An empty group has no unit to place, and its size is the divisor that picks units below.
    if (entry.size() == 0) return 0;

    const int per_direction = entry.format_pos_type ? entry.size() : 1;
    // A formation of 4 from 3 directions makes 12; under a cap of 10 one direction is dropped and
    // 8 remain. Only one goes per try, but the lower number is kept, so a wave still too large
    // shrinks further on the next try.
    if (per_direction * _num_direction_per_zen > enemy_cap()) {
        if (_num_direction_per_zen < 2) return 0;
        --_num_direction_per_zen;
    }
    if (!make_room_for(per_direction * _num_direction_per_zen)) return 0;

    int spawned = 0;
    for (int direction = 0; direction < _num_direction_per_zen; ++direction) {
        const Place place = GetPosition_N_forward_onlyValidGrid(direction, _num_direction_per_zen);
        // Without a formation the units take turns: 3 units over 5 directions come as 0, 1, 2, 0,
        // 1.
        const UnitInfo& unit = entry.unit_info[direction % entry.size()];
        spawned += entry.format_pos_type ? spawn_formation(entry, per_direction, place.position, place.forward)
                                         : createOneEnemy(entry.life_tick, unit, place.position, place.forward);
    }
    add_direction();
    return spawned;
}

}  // namespace vorn
