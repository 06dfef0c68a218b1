#pragma once

#include "game/ui/numbers/img_number_ex.h"

namespace vorn {

class NormalPlane;

/// A blank takes room, but no glyph.
inline bool is_blank(char character) { return trim({&character, 1}).empty(); }

/// The picture of one character.
class ImgFontInst : public Component {
    COMPONENT(ImgFontInst, Component)

    ENUM(FONT_TYPE, NORMAL, SHADOW);

    std::string code;  // the character
    float text_width = .12f;
    Ref<NormalPlane> normal_font;
    Ref<NormalPlane> shadow_font;  // optional
    FIELDS(code, text_width, normal_font, shadow_font)

    bool draws(char character) const { return code == std::string_view(&character, 1); }
    void ChangeFontType(FONT_TYPE font_type);
    bool ChangeColor(Color color);
};

/// The scene's glyphs: a template and a pool of spare copies for each character.
class ImgNumberManager : public Component {
    COMPONENT(ImgNumberManager, Component)

    struct ImgFontInfo {
        Ref<ImgFontInst> glyph_template;
        FIELDS(glyph_template)
        std::vector<Ref<ImgFontInst>> _list;
    };

    Ref<Object> inactive_numbers;
    std::vector<ImgFontInfo> font_infoes;
    Ref<ImgNumberEx> number_template;
    float half_height = .06f;
    float white_space_width = .12f;
    FIELDS(inactive_numbers, font_infoes, number_template, half_height, white_space_width)

    static Ref<ImgNumberManager> Instance();
    static bool IsAlreadyExit() { return bool(Instance()); }
    void init() {}

    Ref<ImgNumberEx> CreateImageNumber(int digit_max, ImgNumberEx::ALIGN align_style, Ref<Object> mother);
    /// 0 for a character without a glyph.
    float GetWidth(char code) const;
    /// Empty for a character without a glyph.
    Ref<ImgFontInst> PickInactive(char code);
    bool ReturnToInactive(Ref<ImgFontInst> glyph);
    /// -1, and a log line, for a character without a glyph.
    int ConvertToIndex(char code) const;
};

}  // namespace vorn
