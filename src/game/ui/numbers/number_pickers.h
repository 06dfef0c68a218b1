#pragma once

#include "game/ui/numbers/img_number_ex.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

/// A number between two step buttons, which takes steps no faster than a set pace.
class NumericUpDown : public Component {
    COMPONENT(NumericUpDown, Component)

    Ref<TextMesh> tmNum;
    Ref<Object> goUp, goDown;
    float updown_lifetime = .15f;
    FIELDS(tmNum, goUp, goDown, updown_lifetime)

    int cur_num() const { return _cur_num; }
    void Show(int number);
    void Hide() { set_visible(false); }
    void Up(int delta);
    void Down(int delta) { Up(-delta); }

private:
    void on_update() override { _cur_lifetime = std::max(_cur_lifetime - Time::delta(), 0.f); }
    void set_number(int number);
    void set_visible(bool visible);

    int _cur_num = 0;
    float _cur_lifetime = 0.f;
};

/// A button that shows an amount in picture digits.
class NumBtn : public JustBtn {
    COMPONENT(NumBtn, JustBtn)

    ImgNumberEx::ALIGN align_style = ImgNumberEx::ALIGN::CENTER;
    Ref<Object> pivot_num;
    int DIGIT_MAX = 1;
    FIELDS(align_style, pivot_num, DIGIT_MAX)

    void setBalance(int amount) { _number.show(pivot_num, DIGIT_MAX, align_style, amount); }
    void hideBalance() { _number.hide(); }

private:
    LazyImgNumber _number;
};

}  // namespace vorn
