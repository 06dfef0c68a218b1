#pragma once

#include "game/prelude.h"

namespace vorn {

/// Times one phase of its owner, which adds the frame's time and reads the progress.
class Ticker {
public:
    ENUM(STATE, NONE, RUN, FINISH);

    float f = 0.f;         // linear progress; 1 once finished
    float sin_f = 0.f;     // quarter-sine ease of `f`; keeps its last value until a new run first advances
    bool is_sine = false;  // a note of the owner's: both fractions are always computed
    STATE state = STATE::NONE;

    void setInfoAndStart(float total, bool sine = false) { setInfoAndStart(total, 0.f, sine); }
    void setInfoAndStart(float total, float already_run, bool sine);
    void reStart();
    /// True from the advance that reaches the total on; false before the first start.
    bool runTick(float added_tick);

    float total_run_tick() const { return _total_run_tick; }
    float run_tick() const { return _run_tick; }
    float remain_tick() const { return state == STATE::RUN ? _total_run_tick - _run_tick : 0.f; }

private:
    float _total_run_tick = 0.f;
    float _run_tick = 0.f;
};

}  // namespace vorn
