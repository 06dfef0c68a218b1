/*
 * Runs a walking enemy frame by frame. An exclusive act, a ninja move or the drop from a chariot,
 * claims the frame first; otherwise run_on_foot moves it, ticks its weapon and hands over either
 * to ai_controler or to the built-in behaviours, rest and attack. Both routes share
 * start_attack_animation, which puts it in STATE::ATTACK, and finish_round, which brings it out
 * again from an animation callback. Hits go through react_to_hurt, which may start an optional
 * component or a timed speed for later frames to carry out.
 */
#include "game/characters/enemies/enemy_skeleton.h"

#include "game/ai/ai_manager.h"
#include "game/ai/behaviours/attack_ai.h"
#include "game/ai/behaviours/dash_point_ai.h"
#include "game/ai/behaviours/head_casing_gen.h"
#include "game/ai/behaviours/ninja_point_ai.h"
#include "game/ai/behaviours/patrol_ai.h"
#include "game/ai/behaviours/shield_point_ai.h"
#include "game/ai/behaviours/speed_point_ai.h"
#include "game/ai/behaviours/take_break_ai.h"
#include "game/characters/animation/enemy_skeleton_ani.h"
#include "game/combat/bullets/lobbed_bullets.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/sound/auto_sound_fx.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(EnemySkeleton)

namespace {

constexpr float WALK_PLAYBACK = 3.f;  // walk clips are this much slower than run clips
// A fraction of MOVING_V_RUN, not a speed: anything below it counts as standing.
constexpr float SLOWEST_GAIT = .001f;
constexpr float GET_OFF_GRAVITY = 1.f;

// Seconds.
constexpr float HEAD_LOSS_HESITATE_TIME = 3.f;
// How long it must move at scream speed before run_moving makes it stop for OUT_OF_BREATH_TIME.
constexpr float SCREAM_TIME = 1.f;
constexpr float OUT_OF_BREATH_TIME = 1.f;

}  // namespace

void EnemySkeleton::init() {
    ArmedEnemy::init();
    if (ai_controler) settingAllAI();
    if (takebreak_when_pursuit_ai) takebreak_when_pursuit_ai->take_break_func = {this, &EnemySkeleton::callbackStayNow};
}

void EnemySkeleton::init_body() { ani_ctrl->init(); }

bool EnemySkeleton::isShieldUp() const {
    return shield_point_AI && shield_point_AI->act() == ShieldPointAI::ACT::SHIELD;
}

bool EnemySkeleton::isEnableTargetting() const { return Enemy::isEnableTargetting() && _zi_act != ZI_ACT::NINJA; }

// ---- The frame ----

bool EnemySkeleton::run_exclusive_act(float tick) {
    if (_zi_act == ZI_ACT::NINJA) {
        // Run answers true when the move is over, but this frame stays claimed, so walking and
        // attacking resume with the next one.
        if (ninja_point_AI->Run(tick)) _zi_act = ZI_ACT::NONE;
        return true;
    }
    if (_zi_act == ZI_ACT::GET_OFF) {
        run_getting_off(tick);
        return true;
    }
    return ArmedEnemy::run_exclusive_act(tick);
}

void EnemySkeleton::run_on_foot(float tick) {
    // In STATE::ATTACK nothing here ticks, not even the weapon: the animation's callbacks alone
    // carry the round to its end.
    if (is_die() || _state == STATE::ATTACK) return;
    if (_state == STATE::MOVE && run_moving(tick)) return;
    if (is_returning()) return;

    weaponRun();
    runLifeTick(tick);
    if (ai_controler) {
        ai_controler->Run(tick);
        return;
    }
    run_point_behaviours(tick);
    // Rest is not even ticked during ZI_ACT::ATTACK, so it cannot break into an attack; at other
    // times a true from Run skips the decision below.
    const bool may_rest = _zi_act != ZI_ACT::ATTACK && takebreak_when_pursuit_ai;
    if (may_rest && takebreak_when_pursuit_ai->Run(tick)) return;
    run_attack_or_decision(tick);
}

bool EnemySkeleton::run_moving(float tick) {
    runMove();
    if (is_returning()) return true;
    // The countdown set by changeSpeed runs only in STATE::MOVE, so time spent idle or attacking
    // does not use it up. Until it ends, no ninja move is tried; then the original speed comes
    // back before the pause, ready for the next walk.
    if (_valid_force_stop) {
        _remain_until_forcely_stop -= tick;
        if (_remain_until_forcely_stop > 0.f) return false;
        _valid_force_stop = false;
        setMovingV(getOriginalSpeed());
        return setHesitate(OUT_OF_BREATH_TIME);
    }
    return ninja_point_AI && ninja_point_AI->IsEnableToNinja(this, _target_ch) && setNinja();
}

void EnemySkeleton::run_point_behaviours(float tick) {
    run_dash_pause(tick);
    if (speed_point_AI) {
        using Result = SpeedPointAI::RunResult;
        const Result result = speed_point_AI->Run(tick);
        // Both factors apply to the original speed, not the present one, so they don't pile up:
        // from 2, factors of 1.5 and .5 would give 3 and then 1, not 1.5.
        if (result == Result::SpeedUpNow) changeSpeed(getOriginalSpeed() * speed_point_AI->SPEED_UP_FACTOR);
        if (result == Result::AfterSpeedNow) changeSpeed(getOriginalSpeed() * speed_point_AI->AFTER_FACTOR);
    }
    if (shield_point_AI) shield_point_AI->Run(tick);
}

// ---- Moving ----

void EnemySkeleton::setPursuit() {
    // A pursuit must not break into an aim, which EnemySkeletonDealer keeps up as an exclusive act
    // until its timer fires the weapon.
    if (_zi_act == ZI_ACT::AIMING) return;
    Enemy::setPursuit();
    if (takebreak_when_pursuit_ai) takebreak_when_pursuit_ai->StartNow();
}

// At half of MOVING_V_RUN the ratio is .5, so it walks with playback 1.5; at exactly MOVING_V_RUN
// it runs with playback 1. On CannotMove the playback is left unscaled and is not meant for use.
EnemySkeleton::MoveState EnemySkeleton::getMovingState(float& moving_ani_speed) const {
    moving_ani_speed = _moving_v / MOVING_V_RUN;
    if (moving_ani_speed < SLOWEST_GAIT) return MoveState::CannotMove;
    if (moving_ani_speed >= 1.f) return MoveState::Run;
    moving_ani_speed *= WALK_PLAYBACK;
    return MoveState::Walk;
}

bool EnemySkeleton::show_gait() {
    float playback = 0.f;
    const MoveState gait = getMovingState(playback);
    if (gait == MoveState::Walk) ani_ctrl->setToWalk(true, playback);
    if (gait == MoveState::Run) ani_ctrl->setToRun(true, playback);
    return gait != MoveState::CannotMove;
}

void EnemySkeleton::show_idle(bool immediately) { ani_ctrl->setToIdle(immediately, -1); }

// The speed is set first because show_gait picks the clip from it. One that stands still gets no
// clip here, and too low a speed in mid-stride goes to stall(), which subclasses replace.
void EnemySkeleton::changeSpeed(float speed) {
    setMovingV(speed);
    if (ani_ctrl->IsAlreadyMoving() && !show_gait()) stall();
}

void EnemySkeleton::changeSpeed(float speed, float forced_stop_time) {
    // A time of 0 or less leaves an earlier countdown running; it does not cancel it.
    if (forced_stop_time > 0.f) {
        _valid_force_stop = true;
        _remain_until_forcely_stop = forced_stop_time;
    }
    changeSpeed(speed);
}

void EnemySkeleton::stand_still() {
    if (setToIdle(true)) stopHere();
}

bool EnemySkeleton::MoveToNearTargetDirectly(float radius) {
    Vec3 place;
    // When the search fails, neither position nor facing has changed.
    if (!VoxelFieldManager::cur_field()->SearchValidGridAround(place, target_position(), radius)) return false;
    object().set_position(place);
    rotateBodyToTargetRightNow(target_position());
    return true;
}

bool EnemySkeleton::IsStandOnInvalidGrid() const {
    const int id = _field->represent_id_at(object().local_position());
    return id != GMap::EMPTY && id != GMap::OPENED_DOOR;
}

bool EnemySkeleton::GetOff() {
    // A refusal leaves the rider exactly as it was. After that the velocity is cleared, so that
    // the drop starts from rest.
    if (!setToIdle(true)) return false;
    _zi_act = ZI_ACT::GET_OFF;
    set_enabled(true);
    _cur_velocity = {};
    AiManager::Instance()->insertAi(this, true);
    return true;
}

// The velocity grows before it is applied, and the ground is y = 0. From a height of .75 with
// ticks of .5, the first brings it to .5 at speed .5, the second to 0 at speed 1, which ends the
// act. The clamp keeps a long tick from sinking it.
void EnemySkeleton::run_getting_off(float tick) {
    _cur_velocity += axis::down * (GET_OFF_GRAVITY * tick);
    Vec3 position = object().position() + _cur_velocity * tick;
    if (position.y <= 0.f) {
        position.y = 0.f;
        _zi_act = ZI_ACT::NONE;
    }
    object().set_position(position);
}

// ---- Attacking ----

bool EnemySkeleton::fireNow(int /*fire_idx*/) {
    if (!is_weapon_ready()) return false;
    // Set anew for each round, since callbackAttackNow points the same hook at a different method.
    ani_ctrl->callback_attack_point_func = {this, &EnemySkeleton::callbackAniPoint};
    start_attack_animation();
    return true;
}

void EnemySkeleton::start_attack_animation() {
    rotateBodyToTargetRightNow(target_position());
    ani_ctrl->setToAttack(true, _cur_weapon->fire_count_per_round(), _cur_weapon->SHOT_NEXT_TICK());
    // From here run_on_foot returns at once, until finish_round gets it back to idle.
    _state = STATE::ATTACK;
    warn();
}

void EnemySkeleton::callbackAniPoint(Ref<OvixAniCtrl> /*controller*/, int /*attack_kind*/, int remain_num) {
    strike_or_shoot();
    finish_round(remain_num);
}

// Called with the shots still to come: in a round of three, 2 and 1 return false at once, and 0
// goes to idle and starts the reload. If idle is refused, there is no reload and the round does
// not count as finished.
bool EnemySkeleton::finish_round(int remain_num) {
    if (remain_num > 0 || !setToIdle(false)) return false;
    _cur_weapon->setReloadNow();
    return true;
}

void EnemySkeleton::after_launch(Bullet& bullet) {
    // Only a lobbed bullet needs this: its arc is laid to where the target stands at launch. Other
    // bullets fly on as loaded.
    if (const auto arrow = Ref<Bullet>(bullet).as<HighAngleFireBullet>()) arrow->setArcFire(target_position());
}

void EnemySkeleton::callbackCrashedTarget(Ref<GunCh> victim, Vec3 daze_point, Vec3 daze_direction,
                                          Vec3 attacker_position) {
    ArmedEnemy::callbackCrashedTarget(victim, daze_point, daze_direction, attacker_position);
    if (dash_point_AI->fainting_time > 0.f) victim->BlackOut(dash_point_AI->fainting_time);
}

// ---- Being hurt ----

void EnemySkeleton::show_hurt(float normal_damage) {
    play_hurt_sound();
    ani_ctrl->show_hit(normal_damage);
}

void EnemySkeleton::show_death(int /*die_type*/) {
    // Blasts and burns kill through a shield, whose timer stops with its owner.
    if (isShieldUp()) shield_point_AI->DoReset();
    ani_ctrl->fall_back({this, &EnemySkeleton::callbackAniFinish_die});
}

// At most one of the tricks below starts for a hit, in this order: head, dash, speed, shield. A
// dash that is allowed but fails to start lets the later ones try.
void EnemySkeleton::react_to_hurt() {
    if (takebreak_when_pursuit_ai) takebreak_when_pursuit_ai->setWakeUp();
    if (head_casing && react_with_head()) return;
    if (IsEnableToDash() && setDash()) return;
    if (IsEnableToSpeedUp()) {
        speed_point_AI->StartNow();
    } else if (shield_point_AI && shield_point_AI->IsEnableToShield(this)) {
        shield_point_AI->StartNow();
    }
}

// Before the head is off, only health matters: with hp_rate at .5, a hit that leaves the rate at
// .6 does nothing, one that leaves .4 drops the head. Afterwards hits make it scream, and the
// false at the end still lets react_to_hurt try its other tricks.
bool EnemySkeleton::react_with_head() {
    if (!head_casing->casing_done()) {
        if (stats->hp().GetRate() > head_casing->hp_rate) return false;
        head_casing->generateCasing();
        return setHesitate(HEAD_LOSS_HESITATE_TIME);
    }
    if (_zi_act == ZI_ACT::NONE || _zi_act == ZI_ACT::PURSUIT) {
        // Another hit during the scream restarts the countdown instead of adding to it, and the
        // speed is again taken from the original one.
        changeSpeed(getOriginalSpeed() * head_casing->scream_speed_up, SCREAM_TIME);
        if (head_casing->sream_sound) head_casing->sream_sound->PlaySound();
    }
    return false;
}

bool EnemySkeleton::IsEnableToSpeedUp() { return speed_point_AI && speed_point_AI->IsEnableToSpeedUp(this); }

bool EnemySkeleton::setNinja() {
    // The act, its start and the return of the health bar all wait for idle to be accepted, so a
    // refusal leaves the pursuit as it was.
    if (!setToIdle(true)) return false;
    _zi_act = ZI_ACT::NINJA;
    ninja_point_AI->StartNow(this, _target_ch);
    returnHpbar3D();
    return true;
}

// ---- Under a behaviour controller ----

void EnemySkeleton::SetPatrolMovePositions(const std::vector<Vec3>& positions) {
    if (const Ref<PatrolAI> patrol = object().get<PatrolAI>()) {
        patrol->SetPatrolMovePositions(positions);
    } else {
        Log::error("[NEED] add component <PatrolAI> in {}", object().name());
    }
}

void EnemySkeleton::settingAllAI() {
    // Each step gets the callbacks of its own kind; one that is neither attack nor patrol is
    // logged and gets none.
    for (const Ref<VornAI> step : object().get_all<VornAI>()) {
        if (const Ref<AttackAI> attack = step.as<AttackAI>()) {
            attack->is_ready_attack_func = {this, &EnemySkeleton::callbackIsReadyAttack};
            attack->is_target_in_range_func = {this, &EnemySkeleton::callbackIsTargetInRange};
            attack->attack_now_func = {this, &EnemySkeleton::callbackAttackNow};
        } else if (const Ref<PatrolAI> patrol = step.as<PatrolAI>()) {
            patrol->stay_now_func = {this, &EnemySkeleton::callbackStayNow};
            patrol->move_now_func = {this, &EnemySkeleton::callbackMoveNow};
        } else {
            Log::error("[NEED] coding : {}", enum_name(step->style()));
        }
    }
}

bool EnemySkeleton::callbackIsTargetInRange() const {
    if (!has_melee_weapon()) return is_target_in_reach();
    // For melee this measures not how near the skeleton is, but how far the target stands from
    // _last_target_coord, which callbackMoveNow sets to the place it walks to.
    return glm::distance(target_position(), _last_target_coord) <= GunChDef::JUST_ATTACK_DISTANCE_FOR_MELEE;
}

// callbackAttackNow tests nothing itself, so these are its preconditions.
bool EnemySkeleton::callbackIsReadyAttack() const { return is_weapon_ready() && _state != STATE::ATTACK && !is_die(); }

void EnemySkeleton::callbackAttackNow(Callback<void()> on_finished) {
    // Stored before the animation starts, because callbackAttackAniFinished calls it once the
    // round is over. Shots and the end of the round come through separate hooks here, while
    // callbackAniPoint handles both.
    _attack_finished_func = std::move(on_finished);
    ani_ctrl->callback_attack_point_func = {this, &EnemySkeleton::callbackAttackAniPoint};
    ani_ctrl->callback_finished_attack = {this, &EnemySkeleton::callbackAttackAniFinished};
    start_attack_animation();
}

void EnemySkeleton::callbackAttackAniPoint(Ref<OvixAniCtrl> /*controller*/, int /*attack_kind*/, int /*remain_num*/) {
    strike_or_shoot();
}

void EnemySkeleton::callbackAttackAniFinished(int remain_num) {
    if (finish_round(remain_num)) _attack_finished_func();
}

void EnemySkeleton::callbackStayNow() {
    // Only walking is cut short; an attack under way plays on.
    if (_state == STATE::MOVE) stand_still();
}

bool EnemySkeleton::callbackMoveNow(Vec3 position, ArrivalHook on_arrival) {
    if (_state != STATE::IDLE && _state != STATE::MOVE) return false;
    // Already there: the hook runs inside this call, with the same code -1 that a real walk hands
    // to setFinalTarget, so the caller must be ready for it before asking.
    if (glm::distance(object().position(), position) <= ARRIVED_RANGE) {
        on_arrival(-1);
        return true;
    }
    // Tested before the target is recorded, so a refusal for lack of speed leaves the old
    // destination in place.
    if (!show_gait()) return false;
    _last_target_coord = position;
    setFinalTarget(position, ARRIVED_RANGE, -1, std::move(on_arrival));
    return true;
}

}  // namespace vorn
