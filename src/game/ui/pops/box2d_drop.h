/*
 * Declares the box's settings and the state of one run, from setDrop to the callback.
 */
#pragma once

#include "game/effects/shakes/water_vib.h"
#include "game/foundation/util/ticker.h"

namespace vorn {

/// The reward box: it drops in, bounces, and swells open at the next touch.
class Box2d_drop : public Component {
    COMPONENT(Box2d_drop, Component)

    ENUM(ACT, None, Dropping, Vib, Stay, Enlage, Finished);
    using callbackBoxOpend = Callback<void()>;

    Ref<Object> pivot_box;
    Vec3 drop_point;
    float velocity = 3.f;
    // Taken from _dir.y each second and then multiplied by velocity, so by default the fall gains
    // 3 * 9 = 27 units per second each second.
    float gravity = 9.f;
    // A local height of pivot_box; reaching it ends the drop.
    float floor_h = 0.f;
    Ref<Object> pivot_inner_box;  // the part that swells
    float enlarge_tick = .3f;
    // Added to 1: at 1 and a ticker f of .5, the inner box has scale 1.5.
    float enlarge_scale = 1.f;
    FIELDS(pivot_box, drop_point, velocity, gravity, floor_h, pivot_inner_box, enlarge_tick, enlarge_scale)

    void setDrop(callbackBoxOpend opened);
    ACT act() const { return _act; }

private:
    void on_update() override;
    void run_drop();
    void run_bounce();
    void run_swell();
    void setVib();
    void setStay() { _act = ACT::Stay; }
    void setEnlarge();
    void setFinish();

    callbackBoxOpend callback_fun;
    ACT _act = ACT::None;
    Vec3 _dir;
    Vec3 _cur_pos;
    WaterVib _vib;
    Ticker _ticker;
};

}  // namespace vorn
