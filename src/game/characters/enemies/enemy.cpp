/*
 * Runs an enemy's life as a state machine over `_zi_act`. Each unpaused frame steps the debuffs,
 * then gives the frame either to an exclusive act such as rising, hesitating or leaving, or to the
 * kind's own run_on_foot(). The kinds call back into run_attack_or_decision(), which wakes a
 * sleeper, pursues or attacks. Those timed acts share `_ticker`, and the height animations share
 * `_cur_scale`, so one must end before another starts. Death and departure both pass through
 * setToDie(), whose refusal keeps them from happening twice.
 */
#include "game/characters/enemies/enemy.h"

#include "game/ai/ai_manager.h"
#include "game/ai/behaviours/area_checker.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/debuffs/vorn_debuff_flame.h"
#include "game/effects/combat/flash_out_effect.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/auto_sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(Enemy)

namespace {

// Seconds.
constexpr float HIT_FLASH_TIME = .15f;
constexpr float BURN_HESITATE_TIME = .5f;
// A departing enemy stands for 2 s and then sinks for 0.25 s, so it is gone after about 2.25 s.
constexpr float WAIT_UNDER_EARTH_TIME = 2.f;
constexpr float UNDER_EARTH_TIME = .25f;

}  // namespace

void Enemy::init() {
    initFirst();
    _state = STATE::IDLE;
    _remain_pursuit_ai_tick = PURSUIT_AI_TICK;
    setAITarget(VornRunner::Instance()->player_inst);
    // Home is wherever the enemy stands now, so it must be in place before init(). arrive_home()
    // puts it back at exactly this position and rotation.
    _org_my_coord = object().position();
    _org_my_rot = object().euler();
    // Without the test, a `life_tick` of -1 would switch off a count-down that was set before
    // init().
    if (life_tick > 0.f) setLifeTick(life_tick);
    if (flash_out_eff) flash_out_eff->SetAuto(false);
}

void Enemy::on_update() {
    if (!GameControl::pause_in_game) run(GameControl::frame_tick);
}

bool Enemy::run(float tick) {
    _frame_tick = tick;
    // Debuffs run ahead of the acts, so they also count down while the enemy hesitates, rises or
    // dies.
    debuffRun(tick);
    if (!run_exclusive_act(tick)) run_on_foot(tick);
    return true;
}

bool Enemy::run_exclusive_act(float tick) {
    switch (_zi_act) {
        case ZI_ACT::HESITATE:
            if (_ticker.runTick(tick)) _zi_act = ZI_ACT::NO_ACTIVE;
            return true;
        case ZI_ACT::ON_EARTH: run_rising(tick); return true;
        case ZI_ACT::GO_DIRTY: runGoDirty(tick, -applyed_bullet_crash_r); return true;
        case ZI_ACT::WAIT_GO_UNDER_EARTH: run_waiting_to_leave(tick); return true;
        case ZI_ACT::GO_UNDER_EARTH: run_leaving(tick); return true;
        default: return false;
    }
}

void Enemy::run_attack_or_decision(float tick) {
    // An attack is stepped every frame, while decisions wait for their interval. The decision
    // timer is not stepped during an attack.
    if (_zi_act == ZI_ACT::ATTACK) {
        runAttack();
    } else if (is_decision_due(tick, PURSUIT_AI_TICK)) {
        // A dormant enemy only looks out for the player; one in any other act goes on to pursuit.
        _zi_act == ZI_ACT::NO_ACTIVE ? checkActive() : runPursuitAI();
    }
}

bool Enemy::isEnableTargetting() const { return StageCh::isEnableTargetting() && !is_returning(); }

void Enemy::RageNow(float multiply_f, float max_speed) {
    // The limit is raised before the speed is multiplied, so that the old maximum cannot hold the
    // new speed down. The factor in `settle_speed_f` builds up: two calls with 1.5 give 2.25.
    stats->moving_v().setStats(GunChStats::MAX, max_speed);
    settle_speed_f *= multiply_f;
    setMultiplyMovingV(multiply_f, max_speed);
}

bool Enemy::setToIdle(bool immediately) {
    if (is_die()) return false;
    _state = STATE::IDLE;
    show_idle(immediately);
    return true;
}

bool Enemy::setHesitate(float hesitate_time) {
    // The act is tested first, so a rising enemy is not even put into its idle pose. Breaking off
    // the rise would leave it at part of its height.
    if (_zi_act == ZI_ACT::ON_EARTH || !setToIdle(true)) return false;
    _zi_act = ZI_ACT::HESITATE;
    _ticker.setInfoAndStart(hesitate_time);
    return true;
}

// ---- Rising and leaving ----

void Enemy::setOnEarth() {
    // Must precede the flattening in the next line, because it records the full scale. Recorded
    // afterwards, the height would be 0 and the enemy could never grow back.
    start_height_change(ZI_ACT::ON_EARTH, ON_EARTH_TICK);
    set_height_fraction(0.f);
    GunEffectManager::Instance()->ShowEffect(GunEffectDef::EFFECT_INDEX::Ground_Debris, object().position());
}

void Enemy::run_rising(float tick) {
    const bool has_risen = _ticker.runTick(tick);
    set_height_fraction(_ticker.sin_f);
    fixScaleAutoTargetEff();
    if (!has_risen) return;
    // With no wake-up radius it is awake at once, but its first decision waits 1.1 s instead of
    // the usual 0.1 s. With a radius it goes dormant until something wakes it.
    if (settle_check_r < 0.f) {
        _zi_act = ZI_ACT::NONE;
        _remain_pursuit_ai_tick = GEN_PURSUIT_AI_TICK;
    } else {
        _zi_act = ZI_ACT::NO_ACTIVE;
    }
}

void Enemy::setLifeTick(float seconds) {
    _use_life_tick = seconds > 0.f;
    if (_use_life_tick) _remain_life_tick = seconds;
}

void Enemy::runLifeTick(float tick) {
    if (!_use_life_tick) return;
    _remain_life_tick -= tick;
    // Held at -1 once the time is over, so is_lifetime_over() stays true until a new time is set,
    // however long the enemy takes to leave.
    if (_remain_life_tick < 0.f) _remain_life_tick = -1.f;
}

void Enemy::setToGoUnderEarth() {
    // An enemy that is already dying is left to its death and does not start to leave as well.
    if (!setToDie()) return;
    _zi_act = ZI_ACT::WAIT_GO_UNDER_EARTH;
    _ticker.setInfoAndStart(WAIT_UNDER_EARTH_TIME);
    show_idle(false);
    clearAllDebuff();
}

void Enemy::run_waiting_to_leave(float tick) {
    if (!_ticker.runTick(tick)) return;
    start_height_change(ZI_ACT::GO_UNDER_EARTH, UNDER_EARTH_TIME);
    // Cleared again, since a debuff may have been added during the wait.
    clearAllDebuff();
}

void Enemy::run_leaving(float tick) {
    if (_ticker.runTick(tick)) destroy(object());
    set_height_fraction(1.f - _ticker.sin_f);
}

void Enemy::start_height_change(ZI_ACT act, float seconds) {
    _zi_act = act;
    _ticker.setInfoAndStart(seconds, true);
    _cur_scale = object().local_scale();
}

// Scales the recorded size and not the present one, so calls do not build up. For a full scale of
// (2, 2, 2), a fraction of 0.25 gives (2, 0.5, 2).
void Enemy::set_height_fraction(float fraction) { object().set_local_scale(_cur_scale * Vec3(1.f, fraction, 1.f)); }

// ---- Waking ----

bool Enemy::setActiveState(bool is_active) {
    // Waking touches a dormant enemy only: one that is attacking keeps its attack. Putting it to
    // sleep works from any act.
    const bool wakes = is_active && _zi_act == ZI_ACT::NO_ACTIVE;
    if (wakes) _zi_act = ZI_ACT::NONE;
    if (!is_active) _zi_act = ZI_ACT::NO_ACTIVE;
    return wakes;
}

void Enemy::checkActive() {
    // A player whom a lesson keeps from shooting may walk past a sleeper, as in the first stage's walking lesson.
    const Ref<VornRunner> runner = VornRunner::Instance();
    if (runner && runner->holds_the_player()) return;
    // A distance is never below 0, so an enemy with a negative radius is not woken here, but by a
    // hit or by its group.
    if (_target_ch && distance_to_target() <= settle_check_r) wake_with_group();
}

void Enemy::wake_with_group() {
    if (setActiveState(true)) checkActiveGroup();
}

void Enemy::checkActiveGroup() {
    if (_ai_group < 0) return;
    for (const Ref<GunCh> character : AiManager::Instance()->characters()) {
        const Ref<Enemy> mate = character.as<Enemy>();
        // Wakes the mate directly and not through wake_with_group(), so the call does not spread
        // again from each mate. Mates that are awake already are not disturbed.
        if (mate && mate->ai_group() == _ai_group) mate->setActiveState(true);
    }
}

// ---- Pursuit ----

void Enemy::setPursuit() {
    if (_zi_act != ZI_ACT::AIMING) _zi_act = ZI_ACT::PURSUIT;
}

void Enemy::setAttack() {
    // A dead enemy fails setToIdle() and so cannot start an attack. For a live one that call also
    // ends the walk before the act changes.
    if (_zi_act != ZI_ACT::AIMING && setToIdle(false)) _zi_act = ZI_ACT::ATTACK;
}

void Enemy::runPursuitAI() {
    // The first decision after waking only enters the pursuit; the walk begins with the next one,
    // about 0.1 s later. From then on each decision checks the guarded area before it goes after
    // the player.
    if (_zi_act != ZI_ACT::PURSUIT) {
        setPursuit();
    } else if (area_checker && !area_checker->checkNow2D(target_position())) {
        returnMyPosition();
    } else {
        pursuitTargetNow();
    }
}

void Enemy::pursuitTargetNow() {
    if (show_gait()) {
        walk_to_target(_dist_PURSUIT);
    } else {
        pursuit_Target_but_CannotMove();
    }
}

void Enemy::pursuit_Target_but_CannotMove() {
    // An enemy too slow to walk stands still and waits for the player to come within reach.
    if (distance_to_target() > _dist_PURSUIT) {
        setToIdle(false);
    } else {
        setAttack();
    }
}

// Both the pursuit and the way home end here, and only the act tells them apart.
void Enemy::callbackJustArrivedFinalTarget(int /*code*/) { is_returning() ? arrive_home() : setAttack(); }

void Enemy::returnMyPosition() {
    clearAllDebuff();
    // The speed is raised before show_gait(), which picks the gait, or refuses to move, by the
    // present speed.
    setMovingV(getOriginalSpeed() * return_speed_up_f, DontDestroyRes::Skill_SPEED->enemy_max_speed);
    if (!show_gait()) {
        arrive_home();
        return;
    }
    // Has to be set before the arrival is reported, or the callback would take it for the end of a
    // pursuit and attack.
    _zi_act = ZI_ACT::RETURN_to_MY_POSITION;
    setFinalTarget(_org_my_coord, ARRIVED_RANGE, -1, {this, &Enemy::callbackJustArrivedFinalTarget});
}

void Enemy::arrive_home() {
    // The walk ends anywhere within 0.15 of home, so the last bit is made up by placing it
    // exactly. An enemy that could not walk is moved the whole way here.
    object().set_position(_org_my_coord);
    object().set_euler(_org_my_rot);
    setSpec();
    setToIdle(true);
    _zi_act = ZI_ACT::NO_ACTIVE;
}

// ---- Hurt and death ----

void Enemy::HurtNow(float normal_damage) {
    show_hurt(normal_damage);
    if (flash_out_eff) flash_out_eff->Play(HIT_FLASH_TIME, false);
    // While it rises, a hit flashes but does not wake the group or cause a reaction, which could
    // replace the act and stop the growth halfway.
    if (_zi_act == ZI_ACT::ON_EARTH) return;
    showHPbar3D();
    // Waking precedes the reaction. A reaction that starts another act, such as a charge, would
    // end the dormant state, and the group would then sleep on.
    wake_with_group();
    react_to_hurt();
}

void Enemy::play_hurt_sound() { play_sound(SoundDef::EFFECT_INDEX::Enemy_Hurt); }

void Enemy::warn() const {
    if (warning_sound) warning_sound->PlaySound();
}

void Enemy::BurnNow(float apply_damage) {
    const auto burn = _debuff_list.search_or_add<VornDebuff_Flame>(VornDebuff::KIND::Flame);
    if (burn->ApplyDebuffNow(spine_pivot, apply_damage, this)) {
        flash_out_eff->SetColor(burn->GetDebuffColor());
        // Catching fire halts a moving enemy for 0.5 s, after which it is dormant and has to be
        // woken again. One that stands or attacks is not interrupted.
        if (_state == STATE::MOVE) setHesitate(BURN_HESITATE_TIME);
    } else {
        _debuff_list.remove(burn);
        flash_out_eff->DoReset();
    }
}

Ref<Object> Enemy::GetDebuffPivot(VornDebuff::KIND kind) const {
    return kind == VornDebuff::KIND::Flame || kind == VornDebuff::KIND::Slow ? spine_pivot : nullptr;
}

void Enemy::debuffRun(float tick) {
    for (const auto& ended : _debuff_list.run(tick)) {
        if (ended->GetKind() == VornDebuff::KIND::Flame) flash_out_eff->OffColor(ended->GetDebuffColor());
    }
}

bool Enemy::goDie(int die_type, float /*run_tick*/, int /*callback_code*/) {
    if (!setToDie()) return false;
    show_death(die_type);
    return true;
}

void Enemy::setGoDirty() {
    _zi_act = ZI_ACT::GO_DIRTY;
    clearAllDebuff();
}

void Enemy::blow_up(const std::function<void(VornRunner&, Vec3)>& deal_damage) {
    // Taken before the death starts, so the effect, the damage and the drop share one place
    // whatever dying does to the object.
    const Vec3 position = object().position();
    // Dying first keeps the blast from killing it a second time.
    goDie(DIE_BY_OWN_BLAST, 1.f, 0);
    GunEffectManager::Instance()->startBoxBoom(.5f, position);
    VornRunner& runner = *VornRunner::Instance();
    deal_damage(runner, position);
    // No hit killed it, so the runner has not looked for the drop that the last opponent leaves.
    if (_hostile == HOSTILE::OPPONENT) runner.checkFinalDropper(position, true);
}

}  // namespace vorn
