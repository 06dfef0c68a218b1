/*
 * Starts an effect and sends each frame to the hook for its state.
 */
#include "game/effects/core/plain_effect.h"

namespace vorn {

REGISTER_COMPONENT(PlainEffect)

bool PlainEffect::PlayStart() {
    // Runs before the state is set, so a Stop or complete called inside begin is overwritten.
    const bool started = begin();
    _cur_state = started ? State::Playing : State::None;
    set_enabled(started);
    return started;
}

void PlainEffect::on_update() {
    switch (_cur_state) {
        case State::None: idle(); break;
        case State::Playing: advance(Time::delta()); break;
        case State::Stop:
        case State::Complete: wind_down(Time::delta()); break;
    }
}

}  // namespace vorn
