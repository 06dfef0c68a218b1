/*
 * Writes the countdown's text to a label and its shadow; without the label, neither is written.
 */
#include "game/ui/bars/timer_bar.h"

#include "engine/render/renderer.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(TimerBar)

void TimerBar::show_time(const std::string& text) {
    if (!tm_num) return;
    set_text(tm_num, text);
    set_text(tm_shadow, text);
}

}  // namespace vorn
