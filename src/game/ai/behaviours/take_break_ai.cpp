/*
 * Alternates spells of work and break, each with a freshly drawn length, once StartNow has begun
 * the first one.
 */
#include "game/ai/behaviours/take_break_ai.h"

namespace vorn {

REGISTER_COMPONENT(TakeBreakAI)

void TakeBreakAI::StartNow() {
    // A second start is ignored, so it cannot reset a running countdown.
    if (_act == ACT::NOT_ACTIVE) setWorking(working_time_info.GetRandom());
}

bool TakeBreakAI::Run(float delta_time) {
    if (_act == ACT::WORKING) {
        runWorking(delta_time);
    } else if (_act == ACT::TAKE_BREAK) {
        runTakeBreak(delta_time);
    }
    return _act == ACT::TAKE_BREAK;
}

void TakeBreakAI::runWorking(float delta_time) {
    _remain_time -= delta_time;
    if (_remain_time <= 0.f) setTakeBreak(break_time_info.GetRandom());
}

void TakeBreakAI::runTakeBreak(float delta_time) {
    _remain_time -= delta_time;
    if (_remain_time <= 0.f) setWakeUp();
}

void TakeBreakAI::setWakeUp() {
    // Outside a break this does nothing, so waking early cannot lengthen a working spell.
    if (_act == ACT::TAKE_BREAK) setWorking(working_time_info.GetRandom());
}

void TakeBreakAI::setTakeBreak(float seconds) {
    _act = ACT::TAKE_BREAK;
    _remain_time = seconds;
    // Called last, so a hook that calls setWakeUp finds the break in force and can end it.
    take_break_func();
}

void TakeBreakAI::setWorking(float seconds) {
    _act = ACT::WORKING;
    _remain_time = seconds;
}

}  // namespace vorn
