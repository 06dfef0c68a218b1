/*
 * Keeps a pool of spare glyphs for each entry in font_infoes and lends them to image numbers.
 * PickInactive hands out a spare or a new copy, and ReturnToInactive hides a glyph and files it
 * under its own code. Both find the pool through ConvertToIndex.
 */
#include "game/ui/numbers/img_number_manager.h"

#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(ImgFontInst)
REGISTER_COMPONENT(ImgNumberManager)

void ImgFontInst::ChangeFontType(FONT_TYPE font_type) {
    set_shown(normal_font, true);
    set_shown(shadow_font, font_type == FONT_TYPE::SHADOW);
}

bool ImgFontInst::ChangeColor(Color color) { return normal_font && normal_font->ChangeColor(color); }

Ref<ImgNumberManager> ImgNumberManager::Instance() { return scene_instance<ImgNumberManager>(); }

Ref<ImgNumberEx> ImgNumberManager::CreateImageNumber(int digit_max, ImgNumberEx::ALIGN align_style,
                                                     Ref<Object> mother) {
    const Ref<ImgNumberEx> number = copy_under(number_template, mother);
    number->max_colum = digit_max;
    number->align_style = align_style;
    return number;
}

float ImgNumberManager::GetWidth(char code) const {
    // A blank is answered before the lookup, which logs an error for a character it cannot find.
    if (is_blank(code)) return white_space_width;
    const int index = ConvertToIndex(code);
    return index < 0 ? 0.f : font_infoes[index].glyph_template->text_width;
}

Ref<ImgFontInst> ImgNumberManager::PickInactive(char code) {
    const int index = ConvertToIndex(code);
    if (index < 0) return nullptr;
    ImgFontInfo& font = font_infoes[index];
    // The pool has no upper limit: an empty one gives a new copy, which joins the pool when it is
    // returned.
    if (font._list.empty()) return instantiate(font.glyph_template);
    // A spare is still hidden and under inactive_numbers, so the borrower has to place and show
    // it.
    const Ref<ImgFontInst> glyph = font._list.front();
    font._list.erase(font._list.begin());
    return glyph;
}

bool ImgNumberManager::ReturnToInactive(Ref<ImgFontInst> glyph) {
    const int index = glyph->code.empty() ? -1 : ConvertToIndex(glyph->code.front());
    if (index < 0) return false;
    set_shown(glyph, false);
    glyph->object().set_parent(inactive_numbers, Space::local);
    font_infoes[index]._list.push_back(glyph);
    return true;
}

int ImgNumberManager::ConvertToIndex(char code) const {
    const int index =
        index_where(font_infoes, [&](const ImgFontInfo& font) { return font.glyph_template->draws(code); });
    if (index < 0) Log::error("[NEED & CHECK THIS] no glyph for '{}'", code);
    return index;
}

}  // namespace vorn
