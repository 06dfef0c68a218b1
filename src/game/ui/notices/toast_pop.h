#pragma once

#include "game/foundation/util/ticker.h"

namespace vorn {

/// Pops in, wobbles, waits, and then vanishes or flies away.
class ToastPop : public Component {
    COMPONENT(ToastPop, Component)

    ENUM(BASE_ACT, NONE, ENLARGE, VIB, WAIT, OUT);
    using callbackClosed = Callback<void(Ref<ToastPop>)>;
    using callbackWait = Callback<void()>;

    float enlarge_tick = .25f;
    float vib_scale = .3f;
    int vib_count = 2;
    float wobble_seconds = 1.1f;
    float wait_tick = 5.f;  // 0 or less: until `setOut`
    FIELDS(enlarge_tick, vib_scale, vib_count, wobble_seconds, wait_tick)

    /// With `ends_on_tap`, a release anywhere ends the wait.
    void startNow(bool ends_on_tap, callbackWait waiting, callbackClosed closed);
    /// Makes the next exit, and only that one, a flight to a world position.
    void setAniOut(float move_tick, Vec3 last_position);
    void setOut();
    void hideNow();
    bool use_poped() const { return _use_poped; }
    BASE_ACT base_act() const { return _base_act; }

protected:
    virtual void setWait();
    /// True when the wait ended in this frame.
    virtual bool runWait();

private:
    void on_update() override;
    void run_enlarge();
    void run_wobble();
    void run_flight();

    callbackClosed _callback_closed_func;
    callbackWait _callback_wait_func;
    Ticker _ticker;
    bool _use_poped = false;
    BASE_ACT _base_act = BASE_ACT::NONE;
    float _move_tick = 0.f;
    Vec3 _start_coord;
    Vec3 _last_coord;
};

}  // namespace vorn
