/*
 * Shows each number for one second of the ticker while a vibration drives the object's scale, and
 * steps down when the ticker ends.
 */
#include "game/ui/numbers/img_number_count_down.h"

namespace vorn {

REGISTER_COMPONENT(ImgNumberCountDown)

void ImgNumberCountDown::CountDownNow(int start_num, callbackFinished finished) {
    _callback_finished_func = std::move(finished);
    _cur_num = start_num;
    showNum(start_num);
    // Zero until the first update sets the scale, so the number does not flash at full size.
    object().set_local_scale(0.f);
    object().set_active(true);
}

void ImgNumberCountDown::showNum(int number) {
    _ticker.setInfoAndStart(1.f);
    _vib.setVib(true, true, .75f, 2, .25f);
    set_enabled(true);
    if (ShowString(number, force_color) == ShowStringState::Success) object().set_layer_recursively(object().layer());
}

void ImgNumberCountDown::call_N_hideNow() {
    // Hidden and disabled before the callback runs, so a callback that starts a new countdown is
    // not undone.
    Hide();
    set_enabled(false);
    _callback_finished_func.take()();
}

void ImgNumberCountDown::on_update() {
    if (_ticker.state == Ticker::STATE::NONE) return set_enabled(false);
    if (_ticker.runTick(Time::delta())) {
        // A start of 3 shows 3, 2 and 1; the tick that makes it 0 ends the count.
        if (--_cur_num <= 0) return call_N_hideNow();
        showNum(_cur_num);
    }
    _vib.run(Time::delta());
    object().set_local_scale(_vib.cur_f);
}

}  // namespace vorn
