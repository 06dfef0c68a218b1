/*
 * Fades a material's alpha or blends its whole colour. Both read the material at the start, choose
 * a curve from their mode and hand the timing to the passes, which come back through apply. The
 * alpha blend keeps a copy of the last colour written, and the colour blend keeps its renderer.
 */
#include "game/effects/tweens/tinted_blend.h"

#include "engine/render/renderer.h"
#include "game/effects/core/materials.h"

namespace vorn {

REGISTER_COMPONENT(TintedAlphaBlend)
REGISTER_COMPONENT(TintedColorBlend)

Ref<TintedAlphaBlend> TintedAlphaBlend::set_up_on(Object& particle, SubState mode, float seconds) {
    const Ref<TintedAlphaBlend> blend = particle.get_or_add<TintedAlphaBlend>();
    blend->sub_state = mode;
    blend->min_alpha = 0.f;
    blend->max_alpha = 1.f;
    blend->life_time = seconds;
    return blend;
}

void TintedAlphaBlend::set_cur_material_color(Color color) {
    _cur_material_color = color;
    set_material_color(object().get<Renderer>(), color);
}

void TintedAlphaBlend::SetAlpha(float alpha) {
    // Starts from the material's live colour, not the stored copy, so a tint set elsewhere
    // survives.
    set_cur_material_color(material_color(object().get<Renderer>()).with_alpha(alpha));
}

bool TintedAlphaBlend::begin() {
    const Ref<Renderer> renderer = object().get<Renderer>();
    // Refuses an empty range, which includes the default of -1 to -1, and so keeps the later
    // division by the range valid.
    if (max_alpha <= min_alpha || !renderer) return false;
    _cur_material_color = material_color(renderer);

    const bool pulses = sub_state == SubState::PingPong;
    // A pulse passes the same alpha on its way up and down, so the present alpha cannot tell where
    // to go on.
    if (sub_state == SubState::None || (pulses && used_cur_alpha)) {
        return refuse_start("'{}' is not supported! {}", enum_name(sub_state), object().name());
    }
    if (!pulses) count_cycle = 1;

    const Ease curve = pulses ? Ease::hump : sub_state == SubState::FadeIn ? Ease::forward : Ease::backward;
    if (used_cur_alpha) return resume_from_present_alpha(curve);
    start_passes(curve, count_cycle);
    return !approximately(life_time, 0.f);
}

bool TintedAlphaBlend::resume_from_present_alpha(Ease curve) {
    const float level = (_cur_material_color.a - min_alpha) / (max_alpha - min_alpha);
    // The share still to run: at alpha .25 in a range of 0 to 1, a fade in has .75 left and a fade
    // out .25.
    return resume_passes(curve, 1, sub_state == SubState::FadeIn ? 1.f - level : level);
}

bool TintedColorBlend::find_renderer() {
    if (!_rend) _rend = tintable_renderer(object());
    return static_cast<bool>(_rend);
}

bool TintedColorBlend::SetColor(Color color) {
    if (!find_renderer()) return false;
    set_material_color(_rend, color);
    DoReset();
    return true;
}

bool TintedColorBlend::begin() {
    if (!find_renderer() || (donotplay_onPlaying && is_playing())) return false;
    if (life_time <= 0.f) {
        // Without time the end colour appears at once, and false says that no blend is running.
        SetColor(end_color);
        return false;
    }
    if (!boomerang) count_cycle = 1;
    // Overwrites the field, so the colour found here remains the start colour for later runs as
    // well.
    if (use_cur_color) start_color = material_color(_rend);
    start_passes(boomerang ? Ease::hump : Ease::forward, count_cycle);
    return true;
}

void TintedColorBlend::apply(float factor) { set_material_color(_rend, lerp_clamped(start_color, end_color, factor)); }

}  // namespace vorn
