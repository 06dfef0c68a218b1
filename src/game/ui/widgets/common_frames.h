#pragma once

#include "game/prelude.h"

namespace vorn {

/// A bar whose middle stretches between two ends that keep their size.
class CommonBarInst : public Component {
    COMPONENT(CommonBarInst, Component)

    float w_size = 1.f;
    Ref<Object> PARTS_L, PARTS_R, PARTS_C;
    Ref<Object> pivot_left, pivot_right;  // under the middle, where the ends belong
    FIELDS(w_size, PARTS_L, PARTS_R, PARTS_C, pivot_left, pivot_right)

    bool setBar(float width);
    bool setToScale();
};

/// A window frame of nine parts. It is built to be seen from behind: its left parts lie at positive x.
class CommonWinInst : public Component {
    COMPONENT(CommonWinInst, Component)

    Vec2 size{1.f};  // of the inside, in units of the middle picture
    float standard_scale = .12f;
    Ref<Object> PARTS_RT, PARTS_T, PARTS_LT, PARTS_L, PARTS_LB, PARTS_B, PARTS_RB, PARTS_R, PARTS_C;
    FIELDS(size, standard_scale, PARTS_RT, PARTS_T, PARTS_LT, PARTS_L, PARTS_LB, PARTS_B, PARTS_RB, PARTS_R, PARTS_C)

    void setToScale();

private:
    void on_create() override { setToScale(); }
};

}  // namespace vorn
