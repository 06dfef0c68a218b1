/*
 * Takes a toast through growing, wobbling, waiting and leaving, with a single ticker that is
 * restarted for each timed stage. `setOut` ends it from any of the first three: at once, or with a
 * flight if `setAniOut` has given a positive time. Both ways end in `hideNow`, which tells the
 * owner.
 */
#include "game/ui/notices/toast_pop.h"

#include "game/foundation/input/w_input.h"
#include "game/foundation/util/math_util.h"

namespace vorn {

REGISTER_COMPONENT(ToastPop)

void ToastPop::startNow(bool ends_on_tap, callbackWait waiting, callbackClosed closed) {
    _use_poped = ends_on_tap;
    _callback_wait_func = std::move(waiting);
    _callback_closed_func = std::move(closed);
    _base_act = BASE_ACT::ENLARGE;
    _ticker.setInfoAndStart(enlarge_tick);
    object().set_local_scale(0.f);
    object().set_active(true);
}

void ToastPop::setAniOut(float move_tick, Vec3 last_position) {
    _move_tick = move_tick;
    _last_coord = last_position;
}

void ToastPop::setOut() {
    // A toast that is hidden or already flying ignores the call, so a flight isn't restarted
    // halfway.
    if (_base_act == BASE_ACT::NONE || _base_act == BASE_ACT::OUT) return;
    if (_move_tick <= 0.f) return hideNow();
    _base_act = BASE_ACT::OUT;
    set_enabled(true);
    _ticker.setInfoAndStart(_move_tick, true);
    _start_coord = object().position();
}

void ToastPop::hideNow() {
    _base_act = BASE_ACT::NONE;
    _move_tick = 0.f;
    object().set_active(false);
    // Last, so that the owner may show it again from the call.
    _callback_closed_func.take()(this);
}

void ToastPop::setWait() {
    _base_act = BASE_ACT::WAIT;
    // Without a positive time the ticker stays unused here and in `runWait`; a tap, if enabled, or
    // `setOut` must end the wait.
    if (wait_tick > 0.f) _ticker.setInfoAndStart(wait_tick);
    _callback_wait_func();
}

bool ToastPop::runWait() {
    const bool is_over = (wait_tick > 0.f && _ticker.runTick(Time::delta())) || (_use_poped && WInput::is_tapped());
    if (is_over) setOut();
    return is_over;
}

void ToastPop::on_update() {
    switch (_base_act) {
        case BASE_ACT::NONE: break;
        case BASE_ACT::ENLARGE: run_enlarge(); break;
        case BASE_ACT::VIB: run_wobble(); break;
        case BASE_ACT::WAIT: runWait(); break;
        case BASE_ACT::OUT: run_flight(); break;
    }
}

void ToastPop::run_enlarge() {
    const bool is_grown = _ticker.runTick(Time::delta());
    object().set_local_scale(_ticker.f);
    if (!is_grown) return;
    _base_act = BASE_ACT::VIB;
    _ticker.setInfoAndStart(wobble_seconds, true);
}

void ToastPop::run_wobble() {
    const bool is_still = _ticker.runTick(Time::delta());
    // A sine wave that dies away as `sin_f` nears 1, so the scale ends at 1. With a `vib_scale` of
    // 0.3 and a count of 2, `sin_f` 0.125 is the first peak: the squash is 0.875 * 0.3 = 0.2625,
    // and the toast is 0.7375 wide and 1.2625 high.
    const float squash = (1.f - _ticker.sin_f) * vib_scale * std::sin(_ticker.sin_f * vib_count * MathUtil::twoPI);
    object().set_local_scale({1.f - squash, 1.f + squash, 1.f});
    if (is_still) setWait();
}

void ToastPop::run_flight() {
    if (_ticker.runTick(Time::delta())) return hideNow();
    object().set_local_scale(1.f - _ticker.sin_f);
    object().set_position(glm::mix(_start_coord, _last_coord, _ticker.sin_f));
}

}  // namespace vorn
