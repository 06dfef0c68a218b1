#pragma once

#include "game/prelude.h"

namespace vorn {

/// A text of one object for each character, from its own list of templates, that can pop in, ripple and fade.
class ImageFont : public Component {
    COMPONENT(ImageFont, Component)

    ENUM(State, None, Vibrate, Natural_Creating, Stop, Completed);
    ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
         LowerRight);

    struct Info {
        std::string character;
        Ref<Object> glyph_template;  // with a NormalPlane, which gives its size and pivot
        FIELDS(character, glyph_template)
    };

    /// The pop-in of a new text.
    struct NaturalCreate {
        bool flag = false;
        float life_time = 0.f;
        int count_vib = 0;
        float amplitude_factor = 0.f;
        FIELDS(flag, life_time, count_vib, amplitude_factor)
    };

    std::vector<Info> infos;
    NaturalCreate natural_create;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Vec3 scale{1.f};
    Color color = colors::white;
    FIELDS(infos, natural_create, anchor, scale, color)

    State cur_state() const { return _cur_state; }
    /// With the font's own anchor, scale and colour. Either form does nothing for the text that is shown already.
    void CreateString(std::string_view text);
    void CreateString(std::string_view text, TextAnchor text_anchor, Vec3 text_scale);
    void SetColor(Color glyph_color);
    /// Vibrates the glyphs one after another, `turn_time` apart.
    void VibrateNumber(float turn_time, float life_time, Vec3 amplitude, int count);
    void FadeOut(float life_time);
    void Clear();
    /// The text's left edge.
    float GetHeadLocalPosX() const;
    /// The character's entry in `infos`, or -1.
    int search(char character) const;

private:
    void on_update() override;
    void drop_glyphs();
    void make_glyphs();
    void lay_out();
    void pop_in();
    void vibrate_current_glyph();
    void run_vibration();

    State _cur_state = State::None;
    Ref<Object> ta_go;
    std::vector<Ref<Object>> children;
    std::string _cur_str;
    float _vib_turn_time = 0.f;
    float _vib_life_time = 0.f;
    Vec3 _vib_amplitude;
    int _vib_count = 0;
    float _cur_life_time = 0.f;
    int _cur_turn = 0;
};

}  // namespace vorn
