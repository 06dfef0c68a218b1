#pragma once

#include "game/effects/core/refusal.h"
#include "game/prelude.h"

namespace vorn {

/// An effect without a finish: its owner starts it and asks whether it is done.
class PlainEffect : public Component {
    COMPONENT(PlainEffect, Component)

    ENUM(State, None, Playing, Stop, Complete);

    State cur_state() const { return _cur_state; }
    bool IsComplete() const { return _cur_state == State::Complete; }
    /// False, and idle, when the effect refuses its settings.
    bool PlayStart();
    void Stop() { _cur_state = State::Stop; }

protected:
    virtual bool begin() = 0;
    /// Each frame in `Playing`.
    virtual void advance(float seconds) = 0;
    /// Each frame in `Stop` or `Complete`.
    virtual void wind_down(float /*seconds*/) {}
    /// In a frame in `None`.
    virtual void idle() { set_enabled(false); }
    void complete() { _cur_state = State::Complete; }

private:
    void on_update() override;

    State _cur_state = State::None;
};

}  // namespace vorn
