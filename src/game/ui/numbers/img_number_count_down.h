#pragma once

#include "game/effects/shakes/water_vib.h"
#include "game/foundation/util/ticker.h"
#include "game/ui/numbers/img_number_ex.h"

namespace vorn {

/// Counts down to 1, a second for each number, and then reports.
class ImgNumberCountDown : public ImgNumberEx {
    COMPONENT(ImgNumberCountDown, ImgNumberEx)

    using callbackFinished = Callback<void()>;

    Color force_color = colors::white;
    FIELDS(force_color)

    void CountDownNow(int start_num, callbackFinished finished);
    void showNum(int number);
    void call_N_hideNow();

private:
    void on_update() override;

    Ticker _ticker;
    WaterVib _vib;
    int _cur_num = 0;
    callbackFinished _callback_finished_func;
};

}  // namespace vorn
