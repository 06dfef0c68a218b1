#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// Waits, then pops its object up from nothing.
class PunchEffect : public Component {
    COMPONENT(PunchEffect, Component)

    ENUM(ACT, NONE, READY, ENLARGE, FINSHED);

    float ready_tick = 1.f;  // seconds
    float enlarge_tick = 1.f;
    Vec3 target_scale{1.f};
    int enlarge_sound = -1;  // an effect sound's index; below 0 is silent
    FIELDS(ready_tick, enlarge_tick, target_scale, enlarge_sound)

    bool is_finished() const { return _act == ACT::FINSHED; }
    void init() { resetAll(); }
    /// Leaves it idle and hidden.
    void resetAll();
    void startNow();

private:
    void on_update() override;

    ACT _act = ACT::NONE;
    Ticker _ticker;
};

}  // namespace vorn
