#pragma once

#include "game/ui/bars/fill_bar.h"

namespace vorn {

/// A countdown bar that its owner runs.
class TimerBar : public CountdownBar {
    COMPONENT(TimerBar, CountdownBar)

    Ref<TextMesh> tm_num, tm_shadow;  // optional
    FIELDS(tm_num, tm_shadow)

protected:
    void show_time(const std::string& text) override;
};

}  // namespace vorn
