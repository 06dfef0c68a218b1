/*
 * Moves each pop through growing, waiting, open, shrinking and finished, one step per call of run,
 * and keeps the open ones in a shared stack with the top at the front. openNow pushes a pop and
 * closeNow merely starts the shrinking; the pop leaves the stack in callFinishAndReset, once run
 * has reached HIDDEN_NOW.
 */
#include "game/ui/pops/qop_pop.h"

#include "game/foundation/input/w_input.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(Qop_Pop)

namespace {

constexpr float scaling_seconds = .2f;
constexpr float toast_lead = .9f;

}  // namespace

std::vector<Ref<Qop_Pop>>& Qop_Pop::open_pops() {
    static std::vector<Ref<Qop_Pop>> _active_pop_list;
    std::erase(_active_pop_list, Ref<Qop_Pop>());
    return _active_pop_list;
}

Ref<Qop_Pop> Qop_Pop::TOP_POP() { return open_pops().empty() ? nullptr : open_pops().front(); }
// These pops stay on the stack in DECREASE, and finish shrinking and report when they get to the
// top.
void Qop_Pop::HideClosedUnderTop() {
    for (const Ref<Qop_Pop> pop : open_pops()) {
        if (pop != TOP_POP() && pop->IsAlreadyHidingOrHidden()) pop->object().set_active(false);
    }
}

int Qop_Pop::NEXT_DEPTH_STEP() { return TOP_POP() ? TOP_POP()->_depth_step + 1 : 0; }
// With the top pop at z -2 this gives -2.9, in front of it but behind a next pop at -3. With no
// pop open it is .1.
float Qop_Pop::GetToastLocalDepth() { return (TOP_POP() ? TOP_POP()->object().local_position().z : 1.f) - toast_lead; }

void Qop_Pop::CloseAllPops() {
    const std::vector<Ref<Qop_Pop>> bottom_first(open_pops().rbegin(), open_pops().rend());
    for (const Ref<Qop_Pop> pop : bottom_first) pop->closeNow();
}

void Qop_Pop::openNow(callbackClosed closed) {
    if (IsAlreadyOpeningOrOpened()) return;
    begin_opening();
    _was_backed_out = false;
    VornUI::Instance()->pop_manager->HideAllNoticeLine();
    // It may still be on the stack from an opening that has not finished.
    std::erase(open_pops(), Ref(this));
    // Follows the erase, or a pop that is itself the top would be counted and land one step too
    // far forward.
    changeDepthPos(NEXT_DEPTH_STEP());
    _callback_closed_func = std::move(closed);
    object().set_active(true);
    auto& stack = open_pops();
    stack.insert(stack.begin(), this);
}

void Qop_Pop::closeNow() {
    if (!IsAlreadyHidingOrHidden()) readyDecrease();
}

void Qop_Pop::run() {
    switch (_main_act) {
        case MAIN_ACT::NONE: break;
        case MAIN_ACT::ENLARGE:
            runEnlarge();
            on_scaled();
            break;
        case MAIN_ACT::CHECK_VALID_INPUT:
            // A press that began before the pop was ready, such as the one that opened it, must
            // not count as input to it.
            if (WInput::instance()->first_state() != WInput::INPUT_ST::NONE) break;
            _main_act = MAIN_ACT::OPENED;
            on_opened();
            break;
        case MAIN_ACT::OPENED: run_opened(); break;
        case MAIN_ACT::DECREASE:
            runDecrease();
            on_scaled();
            break;
        case MAIN_ACT::HIDDEN_NOW: callFinishAndReset(result()); break;
    }
}

void Qop_Pop::run_opened() {
    if (!WInput::IsBackKey()) return run_input();
    runBackKey();
    // Read from the state, since an override of runBackKey may leave the pop open.
    _was_backed_out = IsAlreadyHidingOrHidden();
}

void Qop_Pop::callFinishAndReset(const Qop_Pop_Result* answer) {
    _depth_step = 0;
    object().set_active(false);
    std::erase(open_pops(), Ref(this));
    // Comes last, when the pop is inactive and off the stack, so that the callback can open this
    // same pop again. Any clean-up after it would undo that opening.
    _callback_closed_func.take()(answer);
}

void Qop_Pop::changeDepthPos(int depth_step) {
    _depth_step = depth_step;
    object().set_local_position({Vec2(object().local_position()), depth_step * STEP_DEPTH_VALUE});
}

void Qop_Pop::readyEnlarge(Ref<Object> pivot_enlarge) {
    _growing = pivot_enlarge ? pivot_enlarge : object();
    // Undoes the last shrinking. It must come before the next line, which sets the same object to
    // 0 when no pivot is given.
    object().set_local_scale(1.f);
    _growing->set_local_scale(0.f);
    _ticker.setInfoAndStart(scaling_seconds, true);
    _main_act = MAIN_ACT::ENLARGE;
}

void Qop_Pop::runEnlarge() {
    if (_ticker.runTick(Time::delta())) _main_act = MAIN_ACT::CHECK_VALID_INPUT;
    _growing->set_local_scale(_ticker.sin_f);
}

void Qop_Pop::readyDecrease() {
    _ticker.setInfoAndStart(scaling_seconds, true);
    _main_act = MAIN_ACT::DECREASE;
}

void Qop_Pop::runDecrease() {
    if (_ticker.runTick(Time::delta())) _main_act = MAIN_ACT::HIDDEN_NOW;
    // Shrinks the whole pop, even if only a part of it grew.
    object().set_local_scale(1.f - _ticker.sin_f);
}

}  // namespace vorn
