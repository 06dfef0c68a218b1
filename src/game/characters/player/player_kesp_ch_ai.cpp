// The player's life: set-up, the frame, debuffs, knock-back and death.
#include "game/characters/player/player_kesp_ch_ai.h"

#include "engine/render/particle_system.h"
#include "game/characters/player/auto_aim.h"
#include "game/characters/player/body_collision.h"
#include "game/characters/player/player_kesp_ch.h"
#include "game/combat/debuffs/vorn_debuff_slow.h"
#include "game/combat/weapons/weapon.h"
#include "game/effects/combat/flash_out_effect.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(PlayerKespChAI)

namespace {

using Stuck = GunCh::STUCK_IN_BIT_STATE;

// A push of power .5 lasts .4 seconds and covers about 1.2 units at PUSH_BACK_SPEED.
constexpr float PUSH_BACK_TIME = .8f;  // seconds, at a power of 1
constexpr float PUSH_BACK_SPEED = 3.f;
constexpr float SLOW_PULSE_TIME = .3f;
constexpr float FAINTING_EFFECT_HEIGHT = .45f;

}  // namespace

// The header only declares AutoAim, so the constructor and destructor stand here, where the full
// type that unique_ptr must delete is known.
PlayerKespChAI::PlayerKespChAI() : auto_aim_(std::make_unique<AutoAim>(*this)) {}
PlayerKespChAI::~PlayerKespChAI() = default;

void PlayerKespChAI::init() {
    initFirst();
    initMOVEAndStick();
    reset_control();
    player_kespch->init({this, &PlayerKespChAI::callbackshotNow});
    _state = STATE::IDLE;
    create_aim_wide_manual();
}

void PlayerKespChAI::resetNow() {
    resetMOVEAndStick();
    auto_aim_->resetAutoShoot();
    reset_control();
    player_kespch->resetNow();
    object().set_active(true);
    // The state must leave death before release(), whose setToIdle() refuses while is_die() holds.
    _state = STATE::IDLE;
    release(Stuck::PUSH_BACK | Stuck::FAINTING);
    if (_cur_weapon) _cur_weapon->reset();
    _debuff_list.clear();
    SetSlowDownFactor(1.f);
    destroyBodyCollision();
    hideManualAimLine();
}

bool PlayerKespChAI::run(float tick) {
    // Turning and moving read the tick from here, so it is stored before any of them runs.
    _frame_tick = tick;
    bool is_auto_aim = false;
    bool is_upbody_to_target = false;
    if (_state == STATE::GOING_DIE) runGoingDie(tick);
    if (!is_die()) {
        weaponRun();
        debuffRun(tick);
        // While stuck the sticks are not read, and both aiming flags stay false for
        // aim_and_fire().
        if (_state == STATE::STUCK_IN) {
            runPushBack(tick);
            runBlackOut(tick);
        } else {
            is_upbody_to_target = run_under_control();
            is_auto_aim = DontDestroyRes::is_auto_aim();
        }
    }
    player_kespch->run_arm_hold(tick);
    // The parts follow the turns and steps made above, so that aiming and firing come after the
    // pose is up to date.
    player_kespch->updateKespParts();
    aim_and_fire(is_auto_aim, is_upbody_to_target);
    return true;
}

void PlayerKespChAI::top_run(float tick) {
    _frame_tick = tick;
    turn_body();
    player_kespch->updateKespParts();
}

bool PlayerKespChAI::setToIdle() {
    if (is_die()) return false;
    _state = STATE::IDLE;
    player_kespch->setToIdle();
    return true;
}

void PlayerKespChAI::createBodyCollision() {
    if (!_body_collision) _body_collision = copy_under(body_collision_template, gun_body);
}

void PlayerKespChAI::destroyBodyCollision() { discard(_body_collision); }

// ---- Being slowed ----

void PlayerKespChAI::SlowDownNow(float multiply_value_by_bullet) {
    const auto slow = _debuff_list.search_or_add<VornDebuff_Slow>(VornDebuff::KIND::Slow);
    // A slow that does not take hold is removed again, and the factor goes back to 1.
    if (slow->ApplyDebuffNow(GetDebuffPivot(VornDebuff::KIND::Slow))) {
        SetSlowDownFactor(slow->cur_slow_factor() * multiply_value_by_bullet, slow->GetDebuffColor());
    } else {
        _debuff_list.remove(slow);
        SetSlowDownFactor(1.f);
    }
}

void PlayerKespChAI::SetSlowDownFactor(float factor) {
    // An unchanged factor neither restarts the pulse nor calls the listener.
    if (factor == _debuff_slow_down_factor) return;
    _debuff_slow_down_factor = factor;
    if (factor >= 1.f) {
        flash_out_eff->DoReset();
    } else {
        flash_out_eff->Play(SLOW_PULSE_TIME, true);
    }
    // The new factor is stored by now, so a listener that asks GetSlowDownFactor() gets it.
    callback_debuff_slowdown_changed_func();
}

void PlayerKespChAI::SetSlowDownFactor(float factor, Color tint) {
    // The colour is set first, because the call below may start the pulse at once.
    flash_out_eff->flash_color = tint;
    SetSlowDownFactor(factor);
}

Ref<Object> PlayerKespChAI::GetDebuffPivot(VornDebuff::KIND kind) const {
    // Only the slow has a pivot; a new kind of debuff needs its own case here, or it gets an empty
    // one.
    if (kind == VornDebuff::KIND::Slow) return player_kespch->spine_parts()->object();
    Log::error("[NEED] GetDebuffPivot <{}> {}", object().name(), enum_name(kind));
    return nullptr;
}

void PlayerKespChAI::debuffRun(float tick) {
    for (const auto& ended : _debuff_list.run(tick)) {
        if (ended->GetKind() == VornDebuff::KIND::Slow) SetSlowDownFactor(1.f);
    }
}

// ---- Knock-back and stun ----

void PlayerKespChAI::PushBack(Vec3 direction, float power) {
    if (is_die()) return;
    // A later push replaces the time left instead of adding to it.
    _time_pushback = power * PUSH_BACK_TIME;
    if (_time_pushback <= 0.f) return;
    _state = STATE::STUCK_IN;
    _dir_pushback = direction;
    _stuck_in_bit_state |= Stuck::PUSH_BACK;
}

void PlayerKespChAI::runPushBack(float tick) {
    if (!(_stuck_in_bit_state & Stuck::PUSH_BACK)) return;
    // The time is checked before the step, so the frame in which it runs out does not move the
    // player.
    _time_pushback -= tick;
    if (_time_pushback <= 0.f) {
        release(Stuck::PUSH_BACK);
    } else if (!moveToDir(PUSH_BACK_SPEED, _dir_pushback)) {
        release(Stuck::PUSH_BACK | Stuck::FAINTING);  // a wall brings the player round
    }
}

void PlayerKespChAI::BlackOut(float fainting_time) {
    if (is_die()) return;
    _state = STATE::STUCK_IN;
    _time_fainting = fainting_time;
    _stuck_in_bit_state |= Stuck::FAINTING;
    // A second stun only restarts the time, and the effect already shown is kept.
    if (_loop_fainting_Effect) return;
    _loop_fainting_Effect = attach_copy(object_of(GunEffectManager::Instance()->template_fainting),
                                        player_kespch->helmet_parts()->object(), axis::up * FAINTING_EFFECT_HEIGHT);
}

void PlayerKespChAI::runBlackOut(float tick) {
    if (!(_stuck_in_bit_state & Stuck::FAINTING)) return;
    _time_fainting -= tick;
    if (_time_fainting <= 0.f) release(Stuck::FAINTING);
}

// Also serves the reset, when no hold may be set. If a push ends during a stun, only the PUSH_BACK
// bit is cleared; FAINTING remains, so the player stays in STUCK_IN until that ends too.
void PlayerKespChAI::release(int stuck_bits) {
    if (stuck_bits & Stuck::PUSH_BACK) _time_pushback = 0.f;
    if (stuck_bits & Stuck::FAINTING) {
        _time_fainting = 0.f;
        discard(_loop_fainting_Effect);
    }
    _stuck_in_bit_state &= ~stuck_bits;
    if (_stuck_in_bit_state == Stuck::NONE) setToIdle();
}

// ---- Death ----

bool PlayerKespChAI::goDie(int /*die_type*/, float run_tick, int /*callback_code*/) {
    // A refused death makes no ragdoll and leaves the running countdown alone.
    if (!setToDie()) return false;
    _remain_die_tick = run_tick;
    // The copy is made before this object is switched off. From then on run() must still be
    // called, since it counts down to the end of the death and updates the ragdoll.
    createRagDoll();
    object().set_active(false);
    return true;
}

void PlayerKespChAI::createRagDoll() {
    // Nothing would ever switch these off on the copy.
    set_shown(_loop_fainting_Effect, false);
    if (player_kespch->arm) player_kespch->arm->cur_arm()->stopEffectNow();

    _clone = instantiate(Ref<PlayerKespChAI>(this), {.position = object().position(), .rotation = object().rotation()});
    _clone->object().set_local_scale(object().world_scale());
    _clone->object().set_tag("");
    // Turning and aiming use gun_body, so the copy's own run() must not be called; only its
    // player_kespch is driven from here on.
    destroy(_clone->gun_body);
    _clone->player_kespch->setToDie();
}

void PlayerKespChAI::runGoingDie(float tick) {
    _remain_die_tick -= tick;
    // The copy's parts are updated from here, as its own frame does not run.
    if (_clone) _clone->player_kespch->updateKespParts();
    if (_remain_die_tick < 0.f) die_ani_finished();
}

void PlayerKespChAI::die_ani_finished() {
    // The state is set before the call, so a listener that resets the player leaves it in IDLE and
    // not in DIE.
    _state = STATE::DIE;
    callback_die_finish_func();
}

}  // namespace vorn
