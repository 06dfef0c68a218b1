/*
 * Draws the values of a progress bar and a countdown bar in picture glyphs, each through a number
 * of its own that is made at the first show with a holder.
 */
#include "game/ui/numbers/img_num_bars.h"

namespace vorn {

REGISTER_COMPONENT(ImgNumProgBar)
REGISTER_COMPONENT(ImgNumTimerBar)

void ImgNumProgBar::showNum() {
    object().set_active(true);
    switch (tm_type) {
        case TextType::OnlyCurrent: return _number.show(pivot_align, DIGIT_MAX, align, cur_num(), text_color);
        case TextType::Current_N_Max:
            // With 30 of 50 this draws 30/50; the slash counts towards DIGIT_MAX too.
            return _number.show(pivot_align, DIGIT_MAX, align, compose("{0}/{1}", cur_num(), max_num), text_color);
    }
    Log::error("[NEED] coding: {} , {}", enum_name(tm_type), object().name());
}

void ImgNumProgBar::Hide() {
    _number.hide();
    object().set_active(false);
}

void ImgNumTimerBar::Hide() {
    _number.hide();
    CountdownBar::Hide();
}

void ImgNumTimerBar::show_time(const std::string& text) {
    _number.show(pivot_align, DIGIT_MAX, align, text, text_color);
}

}  // namespace vorn
