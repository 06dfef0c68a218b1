#pragma once

#include "game/ui/bars/fill_bar.h"
#include "game/ui/numbers/img_number_ex.h"

namespace vorn {

/// A progress bar whose number is drawn in picture glyphs.
class ImgNumProgBar : public NumberBar {
    COMPONENT(ImgNumProgBar, NumberBar)

    ENUM(TextType, OnlyCurrent, Current_N_Max);

    TextType tm_type = TextType::OnlyCurrent;
    ImgNumberEx::ALIGN align = ImgNumberEx::ALIGN::RIGHT;
    Ref<Object> pivot_align;  // optional: holds the number
    int DIGIT_MAX = 10;
    Color text_color = colors::white;
    FIELDS(tm_type, align, pivot_align, DIGIT_MAX, text_color)

    void setNormalColor(Color color) { text_color = color; }
    /// Also shows the bar.
    void showNum() override;
    void Hide();

private:
    LazyImgNumber _number;
};

/// A countdown bar that runs itself, with its time in picture glyphs.
class ImgNumTimerBar : public CountdownBar {
    COMPONENT(ImgNumTimerBar, CountdownBar)

    ImgNumberEx::ALIGN align = ImgNumberEx::ALIGN::RIGHT;
    Ref<Object> pivot_align;  // optional: holds the number
    int DIGIT_MAX = 10;
    Color text_color = colors::white;
    FIELDS(align, pivot_align, DIGIT_MAX, text_color)

    void Hide() override;

protected:
    void show_time(const std::string& text) override;

private:
    void on_update() override { RunTimer(); }

    LazyImgNumber _number;
};

}  // namespace vorn
