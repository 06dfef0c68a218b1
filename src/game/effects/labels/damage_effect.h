#pragma once

#include "game/effects/labels/floating_label.h"
#include "game/prelude.h"

namespace vorn {

class ImgNumberEx;

/// The word or number over a hit. It is free for its pool while its object is inactive.
class DamageEffect : public FloatingLabel {
    COMPONENT(DamageEffect, FloatingLabel)

    float CRITICAL_SCALE_RATE = 2.f;
    Ref<TextMesh> text_line;  // without one, image digits under `pivot_img_num` show the text
    Ref<Object> pivot_img_num;
    int IMG_DIGIT_MAX = 7;
    Color img_num_color;
    FIELDS(CRITICAL_SCALE_RATE, text_line, pivot_img_num, IMG_DIGIT_MAX, img_num_color)

    /// A damage label never stands: it rises as soon as it has wobbled.
    ENUM(ACT, NONE, ENLARGE, VIB, UP);
    ACT act() const;

    bool is_critical() const { return _is_critical; }
    /// Where its text lies once grown in, in world units; empty for image digits, or before the first text.
    std::optional<Bounds> grown_box() const;
    void setAndStart(const std::string& text, bool critical);
    void setAndStart(int attack_point, bool critical) { setAndStart(std::to_string(attack_point), critical); }

private:
    void on_risen() override { object().set_local_scale(0.f); }
    void show_digits(const std::string& text);

    Ref<ImgNumberEx> _img_numbers;
    bool _is_critical = false;
};

}  // namespace vorn
