/*
 * Advances a timed phase by the time its owner passes in and derives linear and sine-eased
 * progress until the total is reached.
 */
#include "game/foundation/util/ticker.h"

#include "game/foundation/util/math_util.h"

namespace vorn {

void Ticker::setInfoAndStart(float total, float already_run, bool sine) {
    _total_run_tick = total;
    is_sine = sine;
    reStart();
    // Has to follow reStart, which zeroes the elapsed time.
    _run_tick = already_run;
}

void Ticker::reStart() {
    _run_tick = 0.f;
    f = 0.f;
    state = STATE::RUN;
}

bool Ticker::runTick(float added_tick) {
    if (state != STATE::RUN) return state == STATE::FINISH;
    _run_tick += added_tick;
    // A total of zero finishes on the first advance instead of dividing by zero.
    f = _total_run_tick == 0.f ? 1.f : _run_tick / _total_run_tick;
    if (f >= 1.f) {
        state = STATE::FINISH;
        f = sin_f = 1.f;
        return true;
    }
    sin_f = MathUtil::getAccelNormalizeForward(f);
    return false;
}

}  // namespace vorn
