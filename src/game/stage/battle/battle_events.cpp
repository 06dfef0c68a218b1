/*
 * Creates the enemies of a battle at random points between two map tiles and hands them to a
 * callback. A long event plans a rush in executeNow and then sends it wave by wave as run is given
 * the passing time; a moment event creates all its enemies at once. In both, the size comes from a
 * factor for the number of people, from the number of earlier runs, or from fixed settings.
 */
#include "game/stage/battle/battle_events.h"

#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(BattleEvent)
REGISTER_COMPONENT(BattleEventLong)
REGISTER_COMPONENT(BattleEventMoment)

bool BattleEvent::makeNow(int count) const {
    if (count <= 0 || !go_create_templates) return false;
    const Ref<VoxelField> field = VoxelFieldManager::cur_field();
    const GTile* start = field ? field->getGTile(sx_map_idx, 0, sz_map_idx) : nullptr;
    const GTile* end = field ? field->getGTile(ex_map_idx, 0, ez_map_idx) : nullptr;
    if (!start || !end) {
        Log::error("[CHECK THIS & NEED] right position : {}", object().name());
        return false;
    }

    std::vector<Ref<Object>> made;
    while (std::ssize(made) < count) {
        // A random share of the way from one tile to the other: 0.5 would be the midpoint, so the
        // enemies stand along a straight line.
        const Vec3 point = glm::mix(start->world_center_coord, end->world_center_coord, Rng::real());
        made.push_back(instantiate(go_create_templates, {.position = point}));
    }
    _callback_create_battle_enemy(made);
    return true;
}

std::optional<float> BattleEvent::peoples_factor(float least, float without_owner) const {
    constexpr float narrowest_range = .000001f;
    const float factor =
        _callback_get_mob_count_factor ? _callback_get_mob_count_factor(MOB_COUNT_LINKAGE::PEOPLES) : without_owner;
    // Below the least factor there is no value at all, which callers take as no enemies.
    if (factor < least) return std::nullopt;
    // Stretches the range from least to 1 onto 0 to 1: with a least of 0.4, a factor of 0.7 gives
    // 0.3 / 0.6 = 0.5. When least is about 1 the division would blow up, so the factor is used as
    // it is.
    return 1.f - least > narrowest_range ? (factor - least) / (1.f - least) : factor;
}

bool BattleEventLong::executeNow() {
    if (_act == ACT::RUN || is_used_up()) return false;
    const Rush rush = plan_rush(count_run());
    _total_max_create_count = rush.total;
    // At least 1, as the next line divides by it. A total of 3 with a wave size of 0 thus becomes
    // three waves of one enemy.
    _one_time_create_count = std::max(rush.wave_size, 1);
    // Rounded down, so a remainder is not created: a total of 7 in waves of 2 gives three waves
    // and six enemies.
    _create_times = rush.total / _one_time_create_count;
    _create_runed_times = 0;

    _act = _create_times > 1 ? ACT::RUN : ACT::FINISHED;
    // With several waves the first also waits for an interval; a single wave is made at once and
    // needs no run.
    if (_act == ACT::RUN) _create_run_tick = wave_interval();
    if (_create_times == 1) makeNow(_one_time_create_count);
    return _create_times > 0;
}

BattleEventLong::Rush BattleEventLong::plan_rush(int earlier_runs) const {
    if (mob_linkage() == MOB_COUNT_LINKAGE::PEOPLES) return plan_by_peoples();
    if (mob_linkage() == MOB_COUNT_LINKAGE::TIMES) return plan_by_times(earlier_runs);
    const auto [wave_size, waves] = normal_rush_info;
    return wave_size > 0 ? Rush{wave_size, wave_size * waves} : Rush{};
}

BattleEventLong::Rush BattleEventLong::plan_by_peoples() const {
    const PeoplesRush& info = peoples_rush_info;
    if (info.create_min <= 0 || info.create_max <= 0 || info.times_count <= 0) return {};
    const std::optional<float> factor = peoples_factor(info.create_min_factor, 0.f);
    if (!factor) return {};
    const float enemies = std::min(*factor, 1.f) * static_cast<float>(info.create_max);
    // Rounded down per wave: a factor of 0.5 with a create_max of 20 is 10 enemies, and over 3
    // waves that makes 3 each, 9 in all.
    const int wave_size = truncate_to_int(enemies / static_cast<float>(info.times_count));
    return {wave_size, wave_size * info.times_count};
}

BattleEventLong::Rush BattleEventLong::plan_by_times(int earlier_runs) const {
    const TimesRush& info = times_rush_info;
    if (info.times_count_one_period <= 0) return {};
    const int growth_steps =
        info.limited_run_count > 0 ? std::min(earlier_runs, info.limited_run_count - 1) : earlier_runs;
    const auto base = static_cast<float>(info.default_create_one_period);
    // Growth is linear in the base: a base of 10, an increase of 0.5 and 2 steps give 20. With a
    // limited_run_count of 3 the steps go 0, 1, 2 and then stay at 2.
    const float enemies = info.increase_f_per_period * static_cast<float>(growth_steps) * base + base;
    const int total = truncate_to_int(enemies);
    return {truncate_to_int(enemies / static_cast<float>(info.times_count_one_period)),
            total > 0 ? total : info.default_create_one_period};
}

bool BattleEventLong::run(float seconds) {
    if (_act != ACT::RUN) return true;
    _create_run_tick -= seconds;
    if (_create_run_tick > 0.f) return false;

    // The result is not looked at: a wave that could not be made still counts, so the event comes
    // to its end.
    makeNow(_one_time_create_count);
    // Starts a full interval again, so one call makes at most one wave, however much time has
    // passed.
    _create_run_tick = wave_interval();
    if (++_create_runed_times >= _create_times) _act = ACT::FINISHED;
    return _act == ACT::FINISHED;
}

bool BattleEventMoment::executeNow() {
    const bool used_up = is_used_up();
    const int earlier_runs = count_run();
    if (!go_create_templates || used_up) return false;

    const int count = enemy_count(earlier_runs);
    // The callback still hears of a run without enemies, through an empty list; makeNow then
    // returns false for the same count.
    if (count < 1) _callback_create_battle_enemy({});
    return makeNow(count);
}

int BattleEventMoment::enemy_count(int earlier_runs) const {
    if (mob_linkage() == MOB_COUNT_LINKAGE::PEOPLES) {
        const auto [fewest, most, least_factor] = peoples_moment_info;
        const std::optional<float> factor = peoples_factor(least_factor, 1.f);
        // With 2 to 10 enemies and a factor of 0.5 this gives 2 + 4 = 6.
        return factor ? fewest + truncate_to_int(*factor * static_cast<float>(most - fewest)) : 0;
    }
    if (mob_linkage() == MOB_COUNT_LINKAGE::TIMES) {
        const auto [base, growth, most] = times_moment_info;
        const int added = truncate_to_int(growth * static_cast<float>(base) * static_cast<float>(earlier_runs));
        // The cap is on the addition: a base of 4, a growth of 0.5 and 3 earlier runs would add 6,
        // but with a most of 8 only 4 are added.
        return base + std::min(added, most - base);
    }
    return Rng::integer(normal_moment_info.create_min, normal_moment_info.create_max);
}

}  // namespace vorn
