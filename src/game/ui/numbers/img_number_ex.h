#pragma once

#include "game/prelude.h"

namespace vorn {

class ImgFontInst;

/// A number or short text in picture glyphs, which it borrows from the scene's pools.
class ImgNumberEx : public Component {
    COMPONENT(ImgNumberEx, Component)

    ENUM(ALIGN, CENTER, LEFT, RIGHT, UpperCENTER);
    /// After `Success`, give the number your layer: borrowed glyphs keep the one they had.
    ENUM(ShowStringState, Success, Success_NotChanged, LongNumber, Error, Empty);

    ALIGN align_style = ALIGN::CENTER;
    int max_colum = 0;  // a longer text hides the number; 0 or less: no limit
    Ref<Object> pivot_align;
    FIELDS(align_style, max_colum, pivot_align)

    /// Without a colour: red when it starts with a minus, else white.
    ShowStringState ShowString(std::string_view text, std::optional<Color> color = {});
    ShowStringState ShowString(std::int64_t number, std::optional<Color> color = {});
    /// "number/total"
    ShowStringState ShowString(std::int64_t number, std::int64_t total, std::optional<Color> color = {});
    void Hide();

    std::string controlMaxColoum(std::int64_t number) const;
    static std::string controlToKilo(std::int64_t number);
    static std::string controlToMega(std::int64_t number);
    const std::string& cur_string() const { return _cur_string; }

private:
    void setChars(std::string_view text, Color color);
    void alignNow(float width);
    void return_glyphs();

    std::string _cur_string;
    std::vector<Ref<ImgFontInst>> _img_font_list;
};

/// An image number that its owner makes at first need, and that is drawn on its holder's layer.
class LazyImgNumber {
public:
    /// Does nothing without a holder.
    template <class Content>
    void show(Ref<Object> holder, int digit_max, ImgNumberEx::ALIGN align, const Content& content,
              std::optional<Color> color = {}) {
        if (prepare(holder, digit_max, align)) adopt_layer(_img_numbers->ShowString(content, color), holder);
    }
    void hide();

private:
    bool prepare(Ref<Object> holder, int digit_max, ImgNumberEx::ALIGN align);
    void adopt_layer(ImgNumberEx::ShowStringState state, Ref<Object> holder);

    Ref<ImgNumberEx> _img_numbers;
};

}  // namespace vorn
