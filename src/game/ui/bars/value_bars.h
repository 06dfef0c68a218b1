#pragma once

#include "game/prelude.h"

namespace vorn {

class CountText;
class ImageFont;
class Scaling;

/// A bar whose fill glides to each new value.
class GlidingBar : public Component {
    COMPONENT(GlidingBar, Component)

    Ref<Scaling> full_bar;  // optional
    FIELDS(full_bar)

protected:
    void on_create() override;
    void glide_to(Vec3 scale);
};

/// A gliding bar whose numbers count.
class Bar : public GlidingBar {
    COMPONENT(Bar, GlidingBar)

    Ref<CountText> cur_text, total_text;  // optional
    FIELDS(cur_text, total_text)

    void SetColor(Color color);
    /// `total` must not be 0.
    void Show(float current, float total, bool show_numbers);
};

/// A gliding bar with picture digits, lying or standing.
class BarEx : public GlidingBar {
    COMPONENT(BarEx, GlidingBar)

    ENUM(Direction, Horizon, Vertical);

    Ref<ImageFont> cur_num, total_num;  // optional
    Direction dir = Direction::Horizon;
    FIELDS(cur_num, total_num, dir)

    void Show(float current, float total, bool show_numbers);
};

}  // namespace vorn
