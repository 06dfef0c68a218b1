#pragma once

#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// Fades the alpha of its object's material.
class TintedAlphaBlend : public TweenEffect {
    COMPONENT(TintedAlphaBlend, TweenEffect)

    ENUM(SubState, None = -1, FadeIn, FadeOut, PingPong);

    SubState sub_state = SubState::None;
    bool used_cur_alpha = false;  // a fade goes on from the present alpha
    float min_alpha = -1.f;
    float max_alpha = -1.f;
    int count_cycle = 1;  // pulses of a ping-pong; 0 or less is endless
    FIELDS(sub_state, used_cur_alpha, min_alpha, max_alpha, count_cycle)

    /// The particle's blend, added when it has none, set to run over the whole range of alpha.
    static Ref<TintedAlphaBlend> set_up_on(Object& particle, SubState mode, float seconds);

    /// The colour last written.
    Color cur_material_color() const { return _cur_material_color; }
    void set_cur_material_color(Color color);
    void SetAlpha(float alpha);

protected:
    bool begin() override;

private:
    /// The colour read at the start, with the alpha of the moment.
    void apply(float factor) override {
        set_cur_material_color(_cur_material_color.with_alpha(glm::mix(min_alpha, max_alpha, factor)));
    }
    bool resume_from_present_alpha(Ease curve);

    Color _cur_material_color;
};

/// Tweens the colour of its object's material. It never starts by itself.
class TintedColorBlend : public TweenEffect {
    COMPONENT(TintedColorBlend, TweenEffect)

    bool donotplay_onPlaying = false;
    bool boomerang = false;      // out to the end colour and back, `count_cycle` times
    bool use_cur_color = false;  // the present colour becomes the start colour
    Color start_color;
    Color end_color;
    int count_cycle = 1;
    FIELDS(donotplay_onPlaying, boomerang, use_cur_color, start_color, end_color, count_cycle)

    /// Ends a running blend and shows `color`. False without a material that has a colour.
    bool SetColor(Color color);

private:
    void on_start() override { find_renderer(); }
    bool begin() override;
    void apply(float factor) override;
    bool find_renderer();

    Ref<Renderer> _rend;
};

}  // namespace vorn
