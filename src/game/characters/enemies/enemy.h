#pragma once

#include "game/characters/base/debuff_list.h"
#include "game/characters/base/stage_ch.h"
#include "game/foundation/util/ticker.h"

namespace vorn {

class AreaChecker;
class AutoSoundFx;
class FlashOutEffect;
class VornRunner;

/// The life that every enemy kind leads: it rises from the ground or waits dormant, wakes with its group, pursues the
/// player, goes home when the player leaves its area, burns, and ends by sinking dead or by going back underground.
/// Generators and the stage runner need no more than this class: `character.as<Enemy>()`.
class Enemy : public StageCh {
    COMPONENT(Enemy, StageCh)

    /// What the enemy is about, above its character state. No kind uses all of them.
    ENUM(ZI_ACT, RETURN_to_MY_POSITION = -2, NO_ACTIVE, NONE, PURSUIT, ATTACK, HESITATE, STOP_After_SPEEDUP, NINJA,
         DASH, ON_EARTH, GO_DIRTY, WAIT_GO_UNDER_EARTH, GO_UNDER_EARTH, GET_OFF, AIMING, READY_BOOM);

    static constexpr float PURSUIT_AI_TICK = .1f;       // seconds between decisions
    static constexpr float GEN_PURSUIT_AI_TICK = 1.1f;  // until the first one after rising
    static constexpr float ON_EARTH_TICK = .9f;
    static constexpr float ARRIVED_RANGE = .15f;
    static constexpr int DIE_BY_OWN_BLAST = 1;

    Ref<FlashOutEffect> flash_out_eff;  // the hit flash and the tint of a burn
    float life_tick = -1.f;             // seconds; above 0 it goes back underground after that long
    float settle_check_r = -1.f;        // the wake-up radius; below 0 it is active from the start
    Ref<AreaChecker> area_checker;      // optional: the area that it guards
    float return_speed_up_f = 3.f;
    Ref<Object> spine_pivot;         // where debuff effects hang
    Ref<AutoSoundFx> warning_sound;  // optional: heard as it winds up
    FIELDS(flash_out_eff, life_tick, settle_check_r, area_checker, return_speed_up_f, spine_pivot, warning_sound)

    void init() override;
    bool run(float tick) override;
    bool goDie(int die_type, float run_tick, int callback_code) override;
    bool isEnableTargetting() const override;

    ZI_ACT zi_act() const { return _zi_act; }
    /// Speeds it up for good: later specs keep the factor.
    virtual void RageNow(float multiply_f, float max_speed);

    /// False makes it dormant. True wakes a dormant enemy, and only then is the result true.
    bool setActiveState(bool is_active);
    void setOnEarth();

    /// A time that is not above 0 switches the count-down off.
    void setLifeTick(float seconds);
    bool is_lifetime_over() const { return _use_life_tick && _remain_life_tick <= 0.f; }
    virtual bool IsEnableToGoUnderEarth() const { return _zi_act == ZI_ACT::PURSUIT || _zi_act == ZI_ACT::ATTACK; }
    /// Leaves the stage with no kill and no loot.
    virtual void setToGoUnderEarth();

    /// The reaction to a hit that it survived; the damage is a fraction of its full hit points.
    void HurtNow(float normal_damage = 0.f);
    virtual void BurnNow(float apply_damage);
    Ref<Object> GetDebuffPivot(VornDebuff::KIND kind) const;
    std::shared_ptr<VornDebuff> searchDebuff(VornDebuff::KIND kind) const { return _debuff_list.search(kind); }
    void clearAllDebuff() { _debuff_list.clear(); }

    /// False while dying or dead.
    bool setToIdle(bool immediately);
    /// Stands for that long and is then dormant.
    bool setHesitate(float hesitate_time);
    virtual void setPursuit();
    void setAttack();
    void setGoDirty();
    void runLifeTick(float tick);

protected:
    // ---- How a kind looks ----
    virtual void show_idle(bool /*immediately*/) {}
    /// Starts the walk or run for the present speed; false when it is too slow to move at all.
    virtual bool show_gait() { return true; }
    virtual void show_hurt(float /*normal_damage*/) {}
    /// Must end in `callbackAniFinish_die`.
    virtual void show_death(int die_type) = 0;
    void callbackAniFinish_die() { setGoDirty(); }

    // ---- How a kind behaves ----
    /// Runs the states that take the whole frame; false in any other.
    virtual bool run_exclusive_act(float tick);
    /// The frame of an enemy that is in none of those states, dying included.
    virtual void run_on_foot(float tick) = 0;
    virtual void runAttack() = 0;
    virtual void runPursuitAI();
    /// After a hit that it survived, unless it is still rising.
    virtual void react_to_hurt() {}
    void callbackJustArrivedFinalTarget(int code) override;

    // ---- Steps for the kinds' frames ----
    /// Attacks, or decides what to do when a decision is due.
    void run_attack_or_decision(float tick);
    bool is_returning() const { return _zi_act == ZI_ACT::RETURN_to_MY_POSITION; }
    /// Dies by its own explosion, which counts as no kill and leaves no loot.
    void blow_up(const std::function<void(VornRunner& runner, Vec3 position)>& deal_damage);
    static void play_hurt_sound();
    void warn() const;

    ZI_ACT _zi_act = ZI_ACT::NO_ACTIVE;
    float _dist_PURSUIT = .7f;  // where the pursuit stops, and the reach of the attack
    Ticker _ticker;
    Vec3 _cur_scale{1.f};  // the full scale, while the real one is being animated

private:
    void on_update() override;

    void debuffRun(float tick);
    void run_rising(float tick);
    void run_waiting_to_leave(float tick);
    void run_leaving(float tick);
    void start_height_change(ZI_ACT act, float seconds);
    void set_height_fraction(float fraction);
    void checkActive();
    void checkActiveGroup();
    void wake_with_group();
    void pursuitTargetNow();
    void pursuit_Target_but_CannotMove();
    void returnMyPosition();
    void arrive_home();

    Vec3 _org_my_coord;
    Vec3 _org_my_rot;
    DebuffList _debuff_list;
    bool _use_life_tick = false;
    float _remain_life_tick = 0.f;
};

}  // namespace vorn
