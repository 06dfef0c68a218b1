/*
 * Moves a panel between its out place and its open one as a small state machine. Opening springs
 * it in, lets a wait pass and then reports; closing shrinks the offset it has at that moment to
 * zero. Both motions scale one vector, `_delta`, which the subclasses apply as a shift or a turn
 * from the out place. An update that finds no motion to run switches the component off.
 */
#include "game/ui/motion/spring_panel.h"

namespace vorn {

REGISTER_COMPONENT(SpringPanel)
REGISTER_COMPONENT(vibUI)
REGISTER_COMPONENT(rotUI)

bool SpringPanel::startEnlargeNow(float total_run, int vib_count, float enlarge_scale, float wait_tick,
                                  openFunc opened) {
    if (IsAlreadyEnlarged()) return false;
    // Taken at the first opening only: later the panel may be partway out, and that spot would
    // become its new out place.
    if (!std::exchange(_has_opened, true)) remember_out_place();
    // Measuring needs the panel at its out place. With the centre at x 10 and a panel out at 0 but
    // now at 3, `vibUI` would measure 7, not 10.
    set_offset({});
    _delta = measure_travel();
    _vib.setVib(true, true, total_run, vib_count, enlarge_scale);
    _wait_tick = wait_tick;
    _callback_open_finished = std::move(opened);
    _act = ACT::ENLARGE;
    object().set_active(true);
    set_enabled(true);
    return true;
}

bool SpringPanel::outNow(float total_run, closeFunc closed) {
    if (IsAlreadyOuted()) return false;
    _delta = offset();
    _ticker.setInfoAndStart(total_run, true);
    _callback_func_out_finished = std::move(closed);
    _act = ACT::OUT;
    set_enabled(true);
    return true;
}

void SpringPanel::on_update() {
    switch (_act) {
        case ACT::ENLARGE: return run_spring();
        case ACT::VIB:
            if (!_ticker.runTick(Time::delta())) return;
            // Set before the report, so that a callback that closes the panel at once doesn't have
            // its OUT overwritten.
            _act = ACT::WAIT;
            return _callback_open_finished.take()();
        case ACT::OUT: return run_out();
        default: return set_enabled(false);
    }
}

void SpringPanel::run_spring() {
    const bool has_settled = _vib.run(Time::delta());
    set_offset(_delta * _vib.cur_f);
    if (!has_settled) return;
    _act = ACT::VIB;
    _ticker.setInfoAndStart(_wait_tick);
}

void SpringPanel::run_out() {
    const bool is_out = _ticker.runTick(Time::delta());
    set_offset(_delta * (1.f - _ticker.sin_f));
    if (!is_out) return;
    _act = ACT::NONE;
    object().set_active(false);
    _callback_func_out_finished.take()();
}

Vec3 vibUI::measure_travel() {
    if (type == TYPE::UI_CENTER_X) width = ui_trans->position().x - object().position().x;
    return {width, height, 0.f};
}

void vibUI::set_offset(Vec3 from_out_place) {
    object().set_local_position(_start_pos + Vec3(Vec2(from_out_place), 0.f));
}

Vec3 rotUI::offset() const {
    const Vec3 angles = object().local_euler();
    return {delta_angle(_start_rot.x, angles.x), delta_angle(_start_rot.y, angles.y),
            delta_angle(_start_rot.z, angles.z)};
}

}  // namespace vorn
