/*
 * Runs the box through its acts: drop, bounce, wait for a push, swell, finish. setDrop starts the
 * run, and on_update calls the step for the current act, which itself moves on to the next one.
 */
#include "game/ui/pops/box2d_drop.h"

#include "game/foundation/input/w_input.h"

namespace vorn {

REGISTER_COMPONENT(Box2d_drop)

void Box2d_drop::setDrop(callbackBoxOpend opened) {
    callback_fun = std::move(opened);
    _dir = axis::up;
    _cur_pos = drop_point;
    pivot_box->set_local_position(_cur_pos);
    pivot_box->set_local_scale(1.f);
    // run_swell leaves the inner box enlarged, so a new drop has to reset it.
    pivot_inner_box->set_local_scale(1.f);
    _act = ACT::Dropping;
}

void Box2d_drop::on_update() {
    switch (_act) {
        case ACT::Dropping: return run_drop();
        case ACT::Vib: return run_bounce();
        case ACT::Stay:
            if (WInput::instance()->is_pushed()) setEnlarge();
            return;
        case ACT::Enlage: return run_swell();
        default: return;
    }
}

void Box2d_drop::run_drop() {
    // _dir starts as up, so the box first rises: with velocity 3 and gravity 9 it turns after 1/9
    // second, about .17 above drop_point.
    _cur_pos += velocity * Time::delta() * _dir;
    _dir.y -= gravity * Time::delta();
    if (_cur_pos.y <= floor_h) {
        _cur_pos.y = floor_h;
        setVib();
    }
    pivot_box->set_local_position(_cur_pos);
}

void Box2d_drop::setVib() {
    _vib.setVib(true, true, .75f, 2, .25f);
    _act = ACT::Vib;
}

void Box2d_drop::run_bounce() {
    if (_vib.run(Time::delta())) setStay();
    pivot_box->set_local_scale({1.f, _vib.cur_f, 1.f});
}

void Box2d_drop::setEnlarge() {
    _ticker.setInfoAndStart(enlarge_tick);
    _act = ACT::Enlage;
}

void Box2d_drop::run_swell() {
    const bool is_open = _ticker.runTick(Time::delta());
    pivot_inner_box->set_local_scale(1.f + _ticker.f * enlarge_scale);
    if (is_open) setFinish();
}

void Box2d_drop::setFinish() {
    // The act is set before the callback, so a callback that calls setDrop keeps its new act.
    _act = ACT::Finished;
    object().set_active(false);
    callback_fun();
}

}  // namespace vorn
