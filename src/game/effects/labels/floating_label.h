#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// A label that grows in, wobbles, may stand a while, rises and hides itself.
class FloatingLabel : public Component {
    COMPONENT(FloatingLabel, Component)

    ENUM(ACT, NONE, ENLARGE, VIB, WAIT, UP);

    float enlarge_tick = 0.f;  // seconds, like every tick here
    int vib_count = 0;
    float vib_tick = 0.f;
    float vib_scale = 2.f;  // above 1 the wobble mirrors the label
    float up_speed = 0.f;
    float up_tick = 0.f;
    FIELDS(enlarge_tick, vib_count, vib_tick, vib_scale, up_speed, up_tick)

    /// Leaves it idle and hidden.
    void init();

protected:
    void pop_up(float size, float standing_time);
    /// Just before the label hides.
    virtual void on_risen() = 0;
    ACT act() const { return _act; }

private:
    void on_update() override;
    void enter(ACT phase, float seconds);
    void show_phase();
    void end_phase();

    Ticker _ticker;
    ACT _act = ACT::NONE;
    float size_ = 1.f;
    float standing_time_ = 0.f;
};

}  // namespace vorn
