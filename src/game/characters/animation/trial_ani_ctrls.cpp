/*
 * Drives a model's animator from mouse and key input and logs what its clips report.
 * VornAniCtrl_00 and SkullAniCtrl_00 share the logging handlers of TrialAniCtrl and map kinds to
 * states in their own ways. Tsss does without a controller and plays its state on the animator
 * directly.
 */
#include "game/characters/animation/trial_ani_ctrls.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/characters/animation/ani_states.h"

namespace vorn {

REGISTER_COMPONENT(TrialAniCtrl)
REGISTER_COMPONENT(VornAniCtrl_00)
REGISTER_COMPONENT(SkullAniCtrl_00)
REGISTER_COMPONENT(Tsss)

namespace {

void log_attack_point(int kind) { Log::info(">  {}", kind); }
void log_fallen() { Log::info(">  finishFallingBack !!"); }

std::string_view attack_state(int kind, int last_kind) {
    // This kind never reaches the shared table, whose row 2 names another state. For the rest
    // last_kind is the limit: with 3, kind 5 falls back to row 0, "Attack".
    if (kind == VornAniCtrl_00::ATT_ARCHER_SHOT) return "Archer Shot";
    return ani_states::of_kind(ani_states::attack, kind, last_kind).state;
}

}  // namespace

void TrialAniCtrl::install_logging_hooks(std::string falling_back_label) {
    callback_attack_point_func = {this, [](Ref<OvixAniCtrl> controller, int kind, int) {
                                      Log::info("callbackFinish   Attack>  in_ani_ctrl : {}, {}",
                                                controller->object().name(), kind);
                                  }};
    // The label is captured by value, since the parameter is gone by the time the fall ends.
    callback_finish_falling_back_func = {this, [this, falling_back_label] {
                                             Log::info("callbackFinish   FallingBack>  {}{}", falling_back_label,
                                                       object().name());
                                         }};
}

void TrialAniCtrl::attackPoint(int attack_kind) {
    log_attack_point(attack_kind);
    // Lowered at the first attack point even if is_onetime was false, and the callback is told
    // that 0 passes remain.
    ani->set_bool("Attack", false);
    callback_attack_point_func(this, attack_kind, 0);
}

void TrialAniCtrl::finishFallingBack() {
    log_fallen();
    OvixAniCtrl::finishFallingBack();
}

// Only logs; callback_finished_attack is not called here.
void TrialAniCtrl::finishAttack() { Log::info("callbackFinish   finishAttack>  in_ani_ctrl : {}", object().name()); }

void VornAniCtrl_00::init() {
    install_logging_hooks("");
    ani->set_int("IDLE_TYPE", to_int(set_idle_type));
    setToIdle(true, -1);
}

void VornAniCtrl_00::setToIdle(bool immediately, int kind) {
    _seted_idle_type = kind < 0 ? to_int(set_idle_type) : kind;
    // Kinds above 5 take the first row's state, yet the graph is still told the kind as asked: 7
    // selects "IDLE_NORMAL" with Type 7.
    const auto state = ani_states::of_kind(ani_states::idle, _seted_idle_type, to_int(IDLE_TYPE::IDLE_SORCERESS));
    start_move("Idle", state, immediately, _seted_idle_type);
}

void VornAniCtrl_00::setToWalk(bool immediately, int kind) {
    start_move("Walk", ani_states::of_kind(ani_states::walk, kind, WALK_SORCER_FLY), immediately, kind);
}

void VornAniCtrl_00::setToRun(bool immediately, int kind) {
    start_move("Run", ani_states::of_kind(ani_states::run, kind, RUN_ARCHER), immediately, kind);
}

void VornAniCtrl_00::setToAttack(bool immediately, bool is_onetime, int kind) {
    start_attack(attack_state(kind, ATT_SORCER), immediately, is_onetime, kind);
}

void VornAniCtrl_00::on_update() {
    // Repeated on each update while held, but without `immediately`, so only the flags and the
    // kind are set and the graph makes the change. The left button wins when both are down.
    if (Input::is_held(Key::mouse_left)) {
        setToWalk(false, ANI_ASSIGN_WALK);
    } else if (Input::is_held(Key::mouse_right)) {
        setToRun(false, ANI_ASSIGN_RUN);
    }
    // Checked apart from the buttons and after them, so an attack replaces a walk or run begun in
    // the same update.
    if (Input::was_released(Key::a)) setToAttack(true, true, ANI_ASSIGN_ATT_DEFAULT);
}

void SkullAniCtrl_00::setToWalk(bool immediately, int kind) {
    start_move("Walk", kind == WALK_STRAFE_FORWARD ? "Walk2" : "Walk", immediately, kind);
}

void SkullAniCtrl_00::setToAttack(bool immediately, bool is_onetime, int kind) {
    start_attack(attack_state(kind, ATT_SPEAR_ATTACK), immediately, is_onetime, kind);
}

void SkullAniCtrl_00::setToFallingBack() {
    // Clears the flags, then plays the state itself instead of setting the "FallingBack" trigger
    // as the base does.
    resetAllFlag();
    ani->play("Fall", 0);
}

void SkullAniCtrl_00::on_update() {
    if (Input::is_held(Key::mouse_left)) {
        setToWalk(true, WALK_SLOW);
    } else if (Input::is_held(Key::mouse_right)) {
        setToAttack(true, true, ATT_SPEAR_ATTACK);
    }
}

void Tsss::on_create() { _ani = object().get<Animator>(); }

void Tsss::on_update() {
    if (Input::is_held(Key::mouse_left)) _ani->play("Attack 0", 0);
}

// There are no callbacks to serve here, so both events end in the log and other names are ignored.
void Tsss::on_animation_event(std::string_view name, int value) {
    if (name == "attackPoint") log_attack_point(value);
    if (name == "finishFallingBack") log_fallen();
}

}  // namespace vorn
