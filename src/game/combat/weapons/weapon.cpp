/*
 * Drives a weapon through its cycle of ready, waiting between shots, and reloading. A shot is
 * counted and starts the interval; run() counts that down, then makes the weapon ready again or,
 * with the round used up, starts the reload. A new weapon is in UNKNOWN, where shotNow() refuses,
 * and initWeapon() does not change that: reset() makes it ready.
 */
#include "game/combat/weapons/weapon.h"

namespace vorn {

REGISTER_COMPONENT(Weapon)

void Weapon::initWeapon() {
    calculateRound();
    _pivots = object().get_all_in_children<WeaponPivot>();
}

// A run of 1 second with 4 shots gives an interval of 0.25 seconds.
void Weapon::calculateRound() { _shot_next_tick = ROUND_RUN_TICK / static_cast<float>(FIRE_COUNT_PER_ROUND); }

void Weapon::reset() {
    _state = STATE::READY;
    _shot_round_count = 0;
    _shot_remain_tick = -1.f;
    _next_round_remain_tick = -1.f;
}

// The interval is derived from these fields, so it is worked out again; a wait that is already
// running keeps its length.
void Weapon::forceSetRoundInfo(float next_round_tick, float round_run_tick, int fire_count_per_round) {
    NEXT_ROUND_TICK = next_round_tick;
    ROUND_RUN_TICK = round_run_tick;
    FIRE_COUNT_PER_ROUND = fire_count_per_round;
    calculateRound();
}

bool Weapon::shotNow() { return is_ready_shot_now() && shotNowForcely(); }

// Skips the ready check, so remain_count() can drop below zero, which run() treats like an empty
// magazine.
bool Weapon::shotNowForcely() {
    _state = STATE::REMAIN_NEXT_SHOT;
    ++_shot_round_count;
    _shot_remain_tick = _shot_next_tick;
    return true;
}

void Weapon::setReloadNow() {
    _state = STATE::REMAIN_NEXT_ROUND;
    _next_round_remain_tick = NEXT_ROUND_TICK;
    callback_reload_now(this, NEXT_ROUND_TICK);
}

void Weapon::reload_is_finished() {
    _state = STATE::READY;
    _shot_round_count = 0;
    callback_reload_finished();
}

void Weapon::run(float tick) {
    if (_state == STATE::REMAIN_NEXT_ROUND) {
        _next_round_remain_tick -= tick;
        if (_next_round_remain_tick <= 0.f) reload_is_finished();
    } else if (_state == STATE::REMAIN_NEXT_SHOT) {
        _shot_remain_tick -= tick;
        if (_shot_remain_tick > 0.f) return;
        // The last shot waits out its interval too before the reload begins.
        if (remain_count() > 0) {
            _state = STATE::READY;
        } else {
            setReloadNow();
        }
    }
}

Ref<WeaponPivot> Weapon::searchPivot(WeaponPivot::TYPE type) const {
    const auto found = std::ranges::find_if(_pivots, [type](auto pivot) { return pivot && pivot->type == type; });
    return found == _pivots.end() ? nullptr : *found;
}

CH_PIVOT::TYPE Weapon::install_pivot(std::size_t choice) const {
    return choice < _install_pivot.size() ? _install_pivot[choice] : CH_PIVOT::TYPE::UNKNOWN;
}

}  // namespace vorn
