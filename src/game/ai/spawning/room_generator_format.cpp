/*
 * Spawns the waves of a random room as a small state machine. init sets Ready, and the room may
 * then ask for the player's start point, which fixes the first draw, and call FirstCreate for a
 * wave that already stands there. After that run counts Ready down to Running, where is_wave_due
 * decides when createEnemyNow draws an entry and create_units fills its spots. Once the waves are
 * used up, NoMoreGen waits for the linked objects to fall, or DoNothing ends the work.
 */
#include "game/ai/spawning/room_generator_format.h"

#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/format_position.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/buildings/destructible_bd.h"
#include "game/foundation/hub/game_control.h"
#include "game/foundation/util/content_guard.h"
#include "game/stage/rooms/stage_position.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(RoomGeneratorFormat)

namespace {

/// The kinds of building that a room raises, all of them destructible.
bool is_raised_building(GBD::BD_KIND kind) {
    using enum GBD::BD_KIND;
    return kind == CRASH_BD || kind == PORTAL_WITH_ANI || kind == CROSSBOW;
}

}  // namespace

void RoomGeneratorFormat::check_content(ContentCheck& check) const {
    for (const Qven& entry : gen_info) {
        for (const UnitInfo& unit : entry.unit_info) {
            if (unit.bd_template && is_raised_building(unit.bd_template->kind()))
                check.refers_to_a<DestructibleBD>(unit.bd_template, "gen_info",
                                                  "the bd_template of a building that a room raises");
        }
    }
}

void RoomGeneratorFormat::init() {
    EnemyGenerator::init();
    _remain_all_kill_tick = CHECK_ALL_KILL_TERM;
    _total_dice = prepare_room_entries(gen_info);
    _act = ACT::Ready;
}

// The draw is kept in _first_gen_idx so that the first wave matches the start point handed out
// here.
int RoomGeneratorFormat::GetFirstPlayerPosition_Index() {
    _first_gen_idx = getNow_index();
    return _first_gen_idx < 0 ? -1 : player_idx_by_gen_info[_first_gen_idx];
}

// The two lists run in parallel. If their sizes differ there is no start point, and the first wave
// is drawn when it is created.
int RoomGeneratorFormat::getNow_index() const {
    return player_idx_by_gen_info.size() == gen_info.size() ? genNow() : -1;
}

void RoomGeneratorFormat::FirstCreate() {
    // A start time still to run leaves the first wave to run(), which lets it rise out of the
    // ground.
    if (_remain_gen_tick > 0.f) return;
    createEnemyNow(false);
    if (is_no_more_gen()) _act = ACT::NoMoreGen;
}

int RoomGeneratorFormat::run() {
    if (!is_running) return 0;
    if (_act == ACT::Running) return is_wave_due() ? createEnemyNow(true) : 0;
    if (_act == ACT::Ready) {
        runReady();
    } else if (_act == ACT::NoMoreGen) {
        runNoMoreGen();
    }
    return 0;
}

void RoomGeneratorFormat::runReady() {
    // The time is not reset here, so with a schedule the first call in Running finds it over and
    // the wave is due at once.
    if (count_down()) _act = ACT::Running;
}

// With a schedule and check_all_kill, a wave is due when the interval is over or when no opponent
// is left, whichever comes first. With neither, one is due on every call.
bool RoomGeneratorFormat::is_wave_due() {
    const bool is_scheduled = has_gen_tick() ? count_down() : !check_all_kill;
    if (!check_all_kill) return is_scheduled;

    _remain_all_kill_tick -= GameControl::frame_tick;
    // The search for living opponents is made about once a second. With frames of 0.25 the rest
    // goes 0.75, 0.5, 0.25, 0, and the fifth frame, at -0.25, makes the check.
    if (_remain_all_kill_tick >= 0.f) return is_scheduled;
    _remain_all_kill_tick = CHECK_ALL_KILL_TERM;
    return is_scheduled || !is_any_opponent_alive();
}

void RoomGeneratorFormat::runNoMoreGen() {
    if (Should_destory_self() == Result_Should_destory_self::Never) {
        // run() has no branch for DoNothing, so the links are no longer checked.
        _act = ACT::DoNothing;
    } else {
        fall_with_links();
    }
}

int RoomGeneratorFormat::createEnemyNow(bool on_earth) {
    // Set before any refusal, so that a refused wave waits for a whole interval. Without a
    // schedule getGenTick would stop the generator, hence the test.
    if (has_gen_tick()) _remain_gen_tick = getGenTick();
    if (fall_with_links()) return 0;
    if (is_no_more_gen()) {
        _act = ACT::NoMoreGen;
        return 0;
    }

    // The draw made for the start point is used once; -1 then sends later waves to genNow.
    const int drawn = _first_gen_idx >= 0 ? std::exchange(_first_gen_idx, -1) : genNow();
    if (drawn < 0) {
        Log::warning("[CHECK or THINKING] Is this ok?  <{}>", object().name());
        return 0;
    }
    Qven& entry = gen_info[drawn];
    // With 8 units and a cap of 5, only the first 5 in the list are created.
    const int count = std::min(static_cast<int>(entry.unit_info.size()), enemy_cap());
    return make_room_for(count) ? create_units(entry, count, on_earth) : 0;
}

int RoomGeneratorFormat::create_units(Qven& entry, int count, bool on_earth) {
    int enemies = 0;
    int buildings = 0;
    for (UnitInfo& unit : std::span(entry.unit_info).first(count)) {
        const Ref<Object> spot = spot_of(unit.group_pos_idx);
        if (!spot) {
            Log::error("[NEED] coding: ");
        } else if (unit.zombie_templates) {
            createOneEnemy(entry, unit, *spot, on_earth);
            ++enemies;
        } else if (unit.bd_template) {
            createOneBD(unit, spot->position());
            // The entry itself is changed, so a later draw of it does not raise the building
            // again. The unit is then passed over.
            unit.bd_template = nullptr;
            ++buildings;
        }
    }
    // A wave of buildings alone also uses up one of the limit, though only enemies are returned.
    if (enemies + buildings > 0) decrease_gen_count();
    return enemies;
}

void RoomGeneratorFormat::createOneEnemy(const Qven& entry, const UnitInfo& unit, const Object& spot,
                                         bool on_earth) const {
    EnemyOrder order = entry.order(unit, spot.position(), look_rotation(spot.forward()));
    order.rises = on_earth;
    order.patrol_route = patrol_route(unit);
    place_enemy(order);
}

bool RoomGeneratorFormat::createOneBD(const UnitInfo& unit, Vec3 position) const {
    if (!is_raised_building(unit.bd_template->kind())) return false;
    const auto destructible = content_as<DestructibleBD>(unit.bd_template, "bd_template", object());
    if (!destructible) return false;

    const auto building = instantiate(destructible, {.position = position});
    building->dropper = unit.dropper;
    // A building that cannot settle at its place is removed again.
    if (VornRunner::Instance()->buildingSettleNow(building, position.x, position.z)) return true;
    destroy(building->object());
    return false;
}

Ref<Object> RoomGeneratorFormat::spot_of(int group) const {
    // Spots are formations for a single unit, so the first slot is the one wanted. A negative
    // group means no spot.
    const auto formation = group >= 0 ? stage_position->GetEnemyFormatPosition(group, 1) : nullptr;
    return formation && !formation->arr_trans.empty() ? formation->arr_trans.front() : nullptr;
}

std::vector<Vec3> RoomGeneratorFormat::patrol_route(const UnitInfo& unit) const {
    std::vector<Vec3> route;
    for (const int group : unit.patrol_pos_idx) {
        const Ref<Object> spot = spot_of(group);
        if (!spot) {
            // Each earlier group added one point, so the route's size is the index of the bad one.
            // A single missing spot drops the whole route, and the enemy comes without one.
            Log::error("[NEED] right in_unit_info.patrol_pos_idx[{}] {}", route.size(), group);
            return {};
        }
        route.push_back(spot->position());
    }
    return route;
}

}  // namespace vorn
