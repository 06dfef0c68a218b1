#pragma once

#include "game/characters/base/gun_ch_def.h"
#include "game/combat/weapons/weapon_pivot.h"
#include "game/prelude.h"

namespace vorn {

/// One way of shooting, and its cycle: a round of shots at a fixed interval, then a reload. The holder ticks it and
/// makes the bullets.
class Weapon : public Component {
    COMPONENT(Weapon, Component)

    ENUM(TYPE, UNKNOWN = -1, GUN, BOW, UNKNOWN_RESERVED, RIGHT_HAND, LEFT_HAND, BOTH_HAND, FRAMMENWEFER, MACHINEGUN,
         ROCKET, INFO = 100, MAX);
    ENUM(STATE, UNKNOWN, READY, REMAIN_NEXT_SHOT, REMAIN_NEXT_ROUND);
    ENUM(ANI_TYPE, NONE, PISTOL, BOW, RIGHT_HAND, LEFT_HAND, BOTH_HAND);

    using delegateReload = Callback<void(Ref<Weapon> weapon, float reloading_time)>;
    using delegateReloadFinished = Callback<void()>;

    float NEXT_ROUND_TICK = 3.f;  // seconds of a reload
    float ROUND_RUN_TICK = 1.f;   // seconds over which the shots of a round are spread
    int FIRE_COUNT_PER_ROUND = 1;
    int use_nozzle = 0;
    delegateReload callback_reload_now;
    delegateReloadFinished callback_reload_finished;

    virtual void init() { initWeapon(); }
    /// The visual of one shot.
    virtual void fireEffect() = 0;

    TYPE type() const { return _type; }
    const std::string& weapon_tag() const { return _weapon_tag; }
    ANI_TYPE ani_type() const { return _ani_type; }
    bool is_melee() const { return _is_melee; }
    bool is_two_hands() const { return _is_two_hands; }
    float distance() const { return _distance; }
    float near_distance() const { return _near_distance; }
    float shot_v() const { return _shot_v; }
    float shot_a() const { return _shot_a; }
    int fire_count_per_round() const { return FIRE_COUNT_PER_ROUND; }
    /// Seconds between two shots of a round.
    float SHOT_NEXT_TICK() const { return _shot_next_tick; }
    CH_PIVOT::TYPE first_install_pivot() const { return install_pivot(0); }
    CH_PIVOT::TYPE second_install_pivot() const { return install_pivot(1); }

    bool is_ready_shot_now() const { return _state == STATE::READY; }
    bool is_enable_reload() const { return _state == STATE::READY || _state == STATE::REMAIN_NEXT_SHOT; }
    bool is_bullet_full() const { return _shot_round_count == 0; }
    /// Shots left in the magazine.
    int remain_count() const { return FIRE_COUNT_PER_ROUND - _shot_round_count; }

    void initWeapon();
    void calculateRound();
    void reset();
    void forceSetRoundInfo(float next_round_tick, float round_run_tick, int fire_count_per_round);
    void forceSetReloadTime(float next_round_tick) { NEXT_ROUND_TICK = next_round_tick; }

    /// Counts a shot. False, with nothing changed, unless the weapon is ready.
    bool shotNow();
    bool shotNowForcely();
    /// Starts a reload, or starts the running one over.
    void setReloadNow();
    void reload_is_finished();
    void run(float tick);

    Ref<WeaponPivot> searchPivot(WeaponPivot::TYPE type) const;

private:
    CH_PIVOT::TYPE install_pivot(std::size_t choice) const;

    TYPE _type = TYPE::UNKNOWN;
    std::string _weapon_tag;
    bool _is_two_hands = false;
    bool _is_melee = false;
    ANI_TYPE _ani_type = ANI_TYPE::NONE;
    float _shot_v = 0.f;  // world units a second
    float _shot_a = 0.f;
    float _distance = 0.f;                       // flight distance, attack range and see range
    float _near_distance = 0.f;                  // a turret's minimum range
    std::vector<CH_PIVOT::TYPE> _install_pivot;  // first choice first
    FIELDS(_type, _weapon_tag, _is_two_hands, _is_melee, _ani_type, NEXT_ROUND_TICK, ROUND_RUN_TICK,
           FIRE_COUNT_PER_ROUND, _shot_v, _shot_a, _distance, _near_distance, _install_pivot, use_nozzle)

    std::vector<Ref<WeaponPivot>> _pivots;
    float _shot_next_tick = -1.f;
    int _shot_round_count = -1;
    float _shot_remain_tick = -1.f;
    float _next_round_remain_tick = -1.f;
    STATE _state = STATE::UNKNOWN;
};

}  // namespace vorn
