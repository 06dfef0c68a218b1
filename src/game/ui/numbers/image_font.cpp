/*
 * Builds a line of text from copies of glyph templates, places it around an anchor and can animate
 * it. `CreateString` drops the old glyphs, hangs new ones under a holder that carries the scale,
 * lays them out by width and pivot and may start a pop-in. Layout, colour, fade and vibration work
 * on `children`, while `_cur_str` decides whether a rebuild is needed, so the two must be reset
 * together. Updates follow just the pop-in and the glyph-by-glyph vibration; in other states the
 * component switches itself off.
 */
#include "game/ui/numbers/image_font.h"

#include "engine/render/renderer.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/effects/tweens/vibration.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(ImageFont)

namespace {

struct GlyphMetrics {
    float width;
    Vec2 pivot;
};

/// In the units of the glyph's parent.
GlyphMetrics metrics_of(Ref<Object> glyph) {
    const Ref<NormalPlane> plane = glyph->get<NormalPlane>();
    const Vec2 scale = glyph->local_scale();
    return {plane->size.x * scale.x, plane->pivot * scale};
}

// A missing part, or one without the component, counts as being at rest.
bool is_vibrating(Ref<Object> part) {
    const Ref<Vibration> vibration = part ? part->get<Vibration>() : nullptr;
    return vibration && (vibration->is_playing() || vibration->cur_state() == BaseEffect::State::Stop);
}

}  // namespace

void ImageFont::CreateString(std::string_view text) {
    CreateString(text, anchor, scale);
    // Also runs when the text is unchanged, so a new `color` shows without a rebuild.
    SetColor(color);
}

void ImageFont::CreateString(std::string_view text, TextAnchor text_anchor, Vec3 text_scale) {
    // The anchor and scale aren't compared: new ones take effect only with another text or after
    // `Clear`.
    if (text == _cur_str) return;
    drop_glyphs();
    _cur_str = text;
    if (text.empty()) return;

    anchor = text_anchor;
    scale = text_scale;
    ta_go = Object::create(enum_name(anchor));
    place_under(ta_go, object());
    ta_go->set_local_scale(scale);
    make_glyphs();
    lay_out();
    if (natural_create.flag) pop_in();
}

void ImageFont::drop_glyphs() {
    discard(ta_go);
    children.clear();
}

void ImageFont::make_glyphs() {
    for (const char character : _cur_str) {
        const int index = search(character);
        // An unknown character is logged and skipped, and leaves no gap, as the layout sees only
        // the glyphs made.
        if (index < 0) {
            Log::error("[NEED] {}, '{}' ({})", object().name(), character, _cur_str);
            continue;
        }
        children.push_back(instantiate(infos[index].glyph_template, {.parent = ta_go}));
        // Measured and coloured before its start.
        children.back()->get<NormalPlane>()->makeInit();
    }
    ta_go->set_layer_recursively(object().layer());
}

void ImageFont::lay_out() {
    float width = 0.f, height = 0.f;
    for (const Ref<Object> glyph : children) {
        width += metrics_of(glyph).width;
        height = std::max(height, metrics_of(glyph).pivot.y);
    }
    const int column = to_int(anchor) % 3, row = to_int(anchor) / 3;
    float x = -width * column / 2.f;
    const float y = -height * (2 - row) / 2.f;
    for (const Ref<Object> glyph : children) {
        // `x` is the glyph's left edge, and the pivot is added to it. Glyphs 2 and 4 wide with
        // pivots in their middle, starting from 0, stand at 1 and 4.
        glyph->set_local_position({x + metrics_of(glyph).pivot.x, y, 0.f});
        x += metrics_of(glyph).width;
    }
}

void ImageFont::pop_in() {
    const Ref<VibrationEx> vibration = ta_go->get_or_add<VibrationEx>();
    vibration->delta_scale = scale;
    vibration->amplitude_vib = scale * natural_create.amplitude_factor;
    vibration->count_vib = natural_create.count_vib;
    vibration->life_time = natural_create.life_time;
    vibration->PlayStart();
    _cur_state = State::Natural_Creating;
    set_enabled(true);
}

void ImageFont::SetColor(Color glyph_color) {
    for (const Ref<Object> glyph : children) {
        if (const Ref<Renderer> picture = glyph->get<Renderer>()) picture->own_material().color = glyph_color;
    }
}

void ImageFont::VibrateNumber(float turn_time, float life_time, Vec3 amplitude, int count) {
    if (children.empty()) return;
    _vib_turn_time = _cur_life_time = turn_time;
    _vib_life_time = life_time;
    _vib_amplitude = amplitude;
    _vib_count = count;
    _cur_turn = 0;
    vibrate_current_glyph();
    _cur_state = State::Vibrate;
    set_enabled(true);
}

void ImageFont::vibrate_current_glyph() {
    const Ref<Object> glyph = children.at(_cur_turn);
    const Ref<Vibration> vibration = glyph->get_or_add<Vibration>();
    vibration->life_time = _vib_life_time;
    vibration->amplitude_vib = _vib_amplitude * glyph->local_scale();
    vibration->count_vib = _vib_count;
    vibration->PlayStart();
}

void ImageFont::FadeOut(float life_time) {
    for (const Ref<Object> glyph : children) {
        const auto fade = TintedAlphaBlend::set_up_on(*glyph, TintedAlphaBlend::SubState::FadeOut, life_time);
        fade->used_cur_alpha = true;
        fade->PlayStart();
    }
}

void ImageFont::Clear() {
    _cur_state = State::None;
    drop_glyphs();
    _cur_str.clear();
}

// The left edge of the first glyph in this object's units: the layout's pivot shift is taken off
// and the stored scale applied. A glyph at -5 with a pivot of 1 and a scale of 0.5 gives -3.
float ImageFont::GetHeadLocalPosX() const {
    if (children.empty()) return 0.f;
    return (children.front()->local_position().x - metrics_of(children.front()).pivot.x) * scale.x;
}

int ImageFont::search(char character) const {
    return index_where(infos, [&](const Info& info) { return info.character == std::string_view(&character, 1); });
}

void ImageFont::on_update() {
    if (_cur_state == State::Vibrate) {
        run_vibration();
    } else if (_cur_state != State::Natural_Creating) {
        set_enabled(false);
    } else if (!is_vibrating(ta_go)) {
        _cur_state = State::Completed;
    }
}

void ImageFont::run_vibration() {
    // No glyph is left to start, so the state lasts until the last one rests. An empty text may
    // have removed them all in the meantime.
    if (!has_index(children, _cur_turn + 1)) {
        if (children.empty() || !is_vibrating(children.back())) _cur_state = State::Completed;
    } else {
        _cur_life_time -= Time::delta();
        if (_cur_life_time > 0.f) return;
        // Added, not assigned, to keep the rhythm: with turns of 0.1 and a frame that overshoots
        // by 0.03, the next glyph is due in 0.07.
        _cur_life_time += _vib_turn_time;
        ++_cur_turn;
        vibrate_current_glyph();
    }
}

}  // namespace vorn
