#pragma once

#include "game/ui/numbers/img_number_manager.h"

namespace vorn {

/// An image number of fixed slots, each of which owns a copy of every glyph.
class ImgNumber : public Component {
    COMPONENT(ImgNumber, Component)

    ENUM(ALIGN, CENTER, LEFT, RIGHT);

    std::vector<Ref<ImgFontInst>> glyph_templates;
    ImgFontInst::FONT_TYPE font_style = ImgFontInst::FONT_TYPE::SHADOW;
    ALIGN align_style = ALIGN::CENTER;
    int max_colum = 4;
    float text_width = .1f;
    FIELDS(glyph_templates, font_style, align_style, max_colum, text_width)

    /// From its fields, showing 0.
    void init();
    void init(int digit_max, ALIGN align, float slot_width);
    /// False when the end of the text found no slots.
    bool setString(std::int64_t number);
    bool setString(std::string_view text);
    void setAlign(ALIGN align, float slot_width);
    void refreshAlign();

private:
    struct FONT_INFO {
        Ref<Object> go_pivot;
        std::vector<Ref<ImgFontInst>> imgs;
    };

    std::vector<FONT_INFO> _fonts;
    ALIGN _align = ALIGN::CENTER;
    float _tw = 0.f;
    int _used_slots = 0;
};

}  // namespace vorn
