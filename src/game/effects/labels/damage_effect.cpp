/*
 * Puts a text over a hit, as a text mesh or as image digits, and leaves the motion to
 * FloatingLabel. setAndStart fills in the text before it calls pop_up, which sets the scale to 0
 * and shows the object.
 */
#include "game/effects/labels/damage_effect.h"

#include "engine/render/renderer.h"
#include "game/ui/numbers/img_number_manager.h"

namespace vorn {

REGISTER_COMPONENT(DamageEffect)

void DamageEffect::setAndStart(const std::string& text, bool critical) {
    _is_critical = critical;
    if (text_line) {
        text_line->text = text;
    } else {
        show_digits(text);
    }
    object().set_rotation({});
    // A standing time of 0 makes the base class go from VIB straight to UP, so its WAIT phase is
    // not entered.
    pop_up(critical ? CRITICAL_SCALE_RATE : 1.f, 0.f);
}

std::optional<Bounds> DamageEffect::grown_box() const {
    if (!text_line || text_line->text.empty()) return std::nullopt;
    const float holder = object().parent() ? object().parent()->world_scale().x : 1.f;
    // Uses the size that the label will reach, not its present scale, which changes during the
    // pop. A critical rate of 2 under a parent scaled by 1.5 gives 3, so a text centre 1 unit off
    // lies 3 units off in the world. Only the parent's x scale is read, which presumes a uniform
    // one.
    const float size = (_is_critical ? CRITICAL_SCALE_RATE : 1.f) * holder;
    const Bounds text = text_line->local_bounds();
    const Vec3 offset = text_line->object().local_position() + text.center * text_line->object().local_scale();
    return Bounds{object().position() + offset * size, text.size * text_line->object().local_scale() * size};
}

DamageEffect::ACT DamageEffect::act() const {
    switch (FloatingLabel::act()) {
        case FloatingLabel::ACT::ENLARGE: return ACT::ENLARGE;
        case FloatingLabel::ACT::VIB: return ACT::VIB;
        case FloatingLabel::ACT::UP: return ACT::UP;
        case FloatingLabel::ACT::NONE:
        case FloatingLabel::ACT::WAIT: break;
    }
    return ACT::NONE;
}

void DamageEffect::show_digits(const std::string& text) {
    constexpr float digit_scale = 1.2f;
    // The digits are made on first use and kept for later texts, so `IMG_DIGIT_MAX` and the pivot
    // count only at that moment.
    if (!_img_numbers) {
        _img_numbers =
            ImgNumberManager::Instance()->CreateImageNumber(IMG_DIGIT_MAX, ImgNumberEx::ALIGN::CENTER, pivot_img_num);
        _img_numbers->object().set_local_scale(digit_scale);
    }
    // A hidden label has no size, and glyphs parented to it would lose theirs.
    object().set_local_scale(1.f);
    // The layer is passed on after the string is shown, and only if that succeeded.
    if (_img_numbers->ShowString(text, img_num_color) == ImgNumberEx::ShowStringState::Success) {
        _img_numbers->object().set_layer_recursively(object().layer());
    }
}

}  // namespace vorn
