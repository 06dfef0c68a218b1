#pragma once

#include "game/effects/core/base_effect.h"
#include "game/prelude.h"

namespace vorn {

class RotateAmount;
class RotateAmountEx;

/// A clock face whose hands turn to an hour over `life_time`.
class Clock : public BaseEffect {
    COMPONENT(Clock, BaseEffect)

    static constexpr float hour_degree = 30.f;

    Ref<RotateAmount> transLong;  // optional
    Ref<RotateAmountEx> transShort;
    int cur_hour = 0;
    FIELDS(transLong, transShort, cur_hour)

    /// These two go forward.
    void SetHour(int hour) { turn_to(hour % 12, true); }
    void AddHour(int hours) { SetHour(cur_hour + hours); }
    void MinusHour(int hours) { turn_to((cur_hour - hours + 12) % 12, false); }

private:
    bool begin() override;
    void turn_to(int hour, bool clockwise);
};

}  // namespace vorn
