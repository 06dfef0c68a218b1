/*
 * Shows a short text in a fixed row of slots, each with its own copy of every glyph, so a change
 * of text only switches copies on and off. init builds the slots and must come before setString,
 * which shows the fitting glyph in each used slot and then has refreshAlign place those slots.
 */
#include "game/ui/numbers/img_number.h"

#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

REGISTER_COMPONENT(ImgNumber)

void ImgNumber::init() {
    init(max_colum, align_style, text_width);
    setString(std::int64_t{0});
}

void ImgNumber::init(int digit_max, ALIGN align, float slot_width) {
    for (const FONT_INFO& slot : std::exchange(_fonts, {})) destroy(slot.go_pivot);
    for (int index = 0; index < digit_max; ++index) {
        FONT_INFO& slot = _fonts.emplace_back(FONT_INFO{Object::create(fmt::format("F{}", index))});
        place_under(slot.go_pivot, object());
        for (const Ref<ImgFontInst> glyph : glyph_templates) slot.imgs.push_back(copy_under(glyph, slot.go_pivot));
        slot.go_pivot->set_layer_recursively(object().layer());
    }
    // With no slot in use, the call below only stores its values; setString does the first
    // placing.
    _used_slots = 0;
    setAlign(align, slot_width);
}

bool ImgNumber::setString(std::int64_t number) {
    // With max_colum 4, 1234 is written in full and 12345 goes through controlToKilo.
    const bool is_too_long = number > 1000 && StringUtil::GetDigitNum(number) > max_colum;
    return setString(is_too_long ? StringUtil::controlToKilo(number) : std::to_string(number));
}

bool ImgNumber::setString(std::string_view text) {
    _used_slots = static_cast<int>(std::min(text.size(), _fonts.size()));
    for (int index = 0; index < std::ssize(_fonts); ++index) {
        const bool is_used = index < _used_slots;
        _fonts[index].go_pivot->set_active(is_used);
        // is_used is tested first because the text may end before this slot, and text[index] would
        // then read past it.
        for (const Ref<ImgFontInst> glyph : _fonts[index].imgs) set_shown(glyph, is_used && glyph->draws(text[index]));
    }
    refreshAlign();
    return text.size() <= _fonts.size();
}

void ImgNumber::setAlign(ALIGN align, float slot_width) {
    _align = align;
    _tw = slot_width;
    refreshAlign();
}

void ImgNumber::refreshAlign() {
    const float width = _used_slots * _tw;
    // Three characters .1 wide and centred start at -.15, which puts the slot centres at -.1, 0
    // and .1.
    const float left = _align == ALIGN::LEFT ? 0.f : _align == ALIGN::CENTER ? -width / 2.f : -width;
    for (int index = 0; index < _used_slots; ++index) {
        Vec3 position = _fonts[index].go_pivot->local_position();
        position.x = left + (index + .5f) * _tw;
        _fonts[index].go_pivot->set_local_position(position);
    }
}

}  // namespace vorn
