#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// Raises a pivot out of the ground and sinks it again, stepped by its owner.
class TopDownAni : public Component {
    COMPONENT(TopDownAni, Component)

    using callbackUPDOWN = Callback<void()>;
    ENUM(ACT, NOT_ACTIVE, UP, UP_STAY, DOWN, DOWN_STAY);

    float depth = 0.f;  // the pivot's local y when it is sunk
    float up_time = 0.f;
    float down_time = 0.f;
    callbackUPDOWN callback_up_func;
    callbackUPDOWN callback_down_func;

    ACT act() const { return _act; }
    /// False when it is already there or on its way.
    bool UpNow();
    bool DownNow();
    /// True while it moves.
    bool Run(float seconds);

private:
    void start_move(ACT move, float seconds, bool is_there);

    Ref<Object> _updown_pivot;
    FIELDS(_updown_pivot, depth, up_time, down_time)

    ACT _act = ACT::NOT_ACTIVE;
    Ticker _ticker;
};

}  // namespace vorn
