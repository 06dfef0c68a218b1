/*
 * Alternates timed sprints and rests after StartNow: the first Run begins a sprint, and each
 * change of state restarts the ticker. SpeedUpNow and AfterSpeedNow are returned only by the call
 * that makes the change.
 */
#include "game/ai/behaviours/speed_point_ai.h"

namespace vorn {

REGISTER_COMPONENT(SpeedPointAI)

SpeedPointAI::RunResult SpeedPointAI::Run(float delta_time) {
    if (_act == ACT::SOON_SPEED_UP) return sprint();
    if (_act == ACT::SPEED_UP && _ticker.runTick(delta_time)) return rest();
    if (_act == ACT::AFTER_SPEED_UP && _ticker.runTick(delta_time)) return sprint();
    return RunResult::DoNothing;
}

SpeedPointAI::RunResult SpeedPointAI::sprint() {
    _act = ACT::SPEED_UP;
    _ticker.setInfoAndStart(speed_up_time);
    return RunResult::SpeedUpNow;
}

SpeedPointAI::RunResult SpeedPointAI::rest() {
    _act = ACT::AFTER_SPEED_UP;
    _ticker.setInfoAndStart(after_time);
    return RunResult::AfterSpeedNow;
}

}  // namespace vorn
