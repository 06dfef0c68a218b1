/*
 * Builds a text from glyphs borrowed from ImgNumberManager and gives them back before a new text
 * or on hiding. The ShowString forms all end in the one that takes text, which checks the length,
 * skips a text already on show and otherwise has setChars lay out the glyphs. LazyImgNumber wraps
 * such a number for owners that create it at the first show.
 */
#include "game/ui/numbers/img_number_ex.h"

#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"
#include "game/ui/numbers/img_number_manager.h"

namespace vorn {

REGISTER_COMPONENT(ImgNumberEx)

ImgNumberEx::ShowStringState ImgNumberEx::ShowString(std::string_view text, std::optional<Color> color) {
    if (text.empty() || (max_colum > 0 && std::ssize(text) > max_colum)) {
        Hide();
        return text.empty() ? ShowStringState::Empty : ShowStringState::LongNumber;
    }
    object().set_active(true);
    if (text == _cur_string) return ShowStringState::Success_NotChanged;
    setChars(text, color.value_or(text.starts_with('-') ? colors::red : colors::white));
    // Set after setChars, because return_glyphs clears it there.
    _cur_string = text;
    return ShowStringState::Success;
}

ImgNumberEx::ShowStringState ImgNumberEx::ShowString(std::int64_t number, std::optional<Color> color) {
    return ShowString(controlMaxColoum(number), color);
}

ImgNumberEx::ShowStringState ImgNumberEx::ShowString(std::int64_t number, std::int64_t total,
                                                     std::optional<Color> color) {
    const ShowStringState state = ShowString(compose("{0}/{1}", number, total), color);
    // With max_colum 10, 1234567/50000 has 13 characters, so the first try hides the number; the
    // second shortens only the part before the slash and may still end as LongNumber.
    if (state != ShowStringState::LongNumber) return state;
    return ShowString(compose("{0}/{1}", controlToMega(number), total), color);
}

void ImgNumberEx::Hide() {
    return_glyphs();
    object().set_active(false);
}

std::string ImgNumberEx::controlMaxColoum(std::int64_t number) const {
    return StringUtil::controlMaxColoum(number, max_colum);
}
std::string ImgNumberEx::controlToKilo(std::int64_t number) { return StringUtil::controlToKilo(number); }
std::string ImgNumberEx::controlToMega(std::int64_t number) { return StringUtil::controlToMega(number); }

void ImgNumberEx::setChars(std::string_view text, Color color) {
    return_glyphs();
    const Ref<ImgNumberManager> pools = ImgNumberManager::Instance();
    float x = 0.f;
    for (const char character : text) {
        const float width = pools->GetWidth(character);
        const Ref<ImgFontInst> glyph = is_blank(character) ? nullptr : pools->PickInactive(character);
        if (glyph) {
            // x is the left edge of the next character and a glyph sits at its middle: two glyphs
            // .12 wide land at .06 and .18.
            place_under(glyph, pivot_align, axis::right * (x + width / 2.f));
            set_shown(glyph, true);
            glyph->ChangeColor(color);
            _img_font_list.push_back(glyph);
        }
        x += width;
    }
    alignNow(x);
}

void ImgNumberEx::alignNow(float width) {
    // The glyphs run right from the pivot, so moving the pivot moves the whole text: a width of
    // .24 is centred at x -.12.
    switch (align_style) {
        case ALIGN::CENTER: return pivot_align->set_local_position({-width / 2.f, 0.f, 0.f});
        case ALIGN::LEFT: return pivot_align->set_local_position({});
        case ALIGN::RIGHT: return pivot_align->set_local_position({-width, 0.f, 0.f});
        case ALIGN::UpperCENTER:
            return pivot_align->set_local_position({-width / 2.f, -ImgNumberManager::Instance()->half_height, 0.f});
    }
    Log::error("[NEED] coding: {} <{}", enum_name(align_style), object().name());
}

void ImgNumberEx::return_glyphs() {
    // Without this, showing the same text again after Hide would count as unchanged and draw
    // nothing.
    _cur_string.clear();
    for (const Ref<ImgFontInst> glyph : std::exchange(_img_font_list, {})) {
        const Ref<ImgNumberManager> pools = ImgNumberManager::Instance();
        if (glyph && pools) pools->ReturnToInactive(glyph);
    }
}

bool LazyImgNumber::prepare(Ref<Object> holder, int digit_max, ImgNumberEx::ALIGN align) {
    // digit_max and align count only when the number is made; later calls do not change them.
    if (holder && !_img_numbers)
        _img_numbers = ImgNumberManager::Instance()->CreateImageNumber(digit_max, align, holder);
    return bool(holder);
}

void LazyImgNumber::adopt_layer(ImgNumberEx::ShowStringState state, Ref<Object> holder) {
    // Only Success means newly borrowed glyphs; an unchanged text kept its glyphs and their layer.
    if (state == ImgNumberEx::ShowStringState::Success) _img_numbers->object().set_layer_recursively(holder->layer());
}

void LazyImgNumber::hide() {
    if (_img_numbers) _img_numbers->Hide();
}

}  // namespace vorn
