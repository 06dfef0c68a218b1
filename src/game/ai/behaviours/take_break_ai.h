#pragma once

#include "game/ai/behaviours/vorn_ai.h"
#include "game/prelude.h"

namespace vorn {

/// Interrupts a pursuit now and then. Its owner drives it: a chain never switches to it.
class TakeBreakAI : public VornAI {
    COMPONENT(TakeBreakAI, VornAI)

    ENUM(ACT, NOT_ACTIVE, TAKE_BREAK, WORKING);

    using delegateStayNow = Callback<void()>;

    TimeInfo working_time_info;
    TimeInfo break_time_info;
    FIELDS(working_time_info, break_time_info)

    delegateStayNow take_break_func;

    STYLE style() const override { return STYLE::TakeBreak; }
    bool CheckExcuteOrNot() override { return false; }
    void StartNow() override;
    void DoReset() override {}
    /// True during a break.
    bool Run(float delta_time) override;

    void setWakeUp();
    void setTakeBreak(float seconds);
    void setWorking(float seconds);

private:
    void runWorking(float delta_time);
    void runTakeBreak(float delta_time);

    ACT _act = ACT::NOT_ACTIVE;
    float _remain_time = 0.f;
};

}  // namespace vorn
