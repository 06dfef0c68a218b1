/*
 * Drives the emission colour of a set of materials over time. Play() starts a countdown and
 * enables the component, on_update() turns the seconds left into a brightness, and SetColor()
 * holds a steady glow with updates switched off. Renderers must be set or collected by SetAuto()
 * first, or Play() refuses.
 */
#include "game/effects/combat/flash_out_effect.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(FlashOutEffect)

void FlashOutEffect::SetAuto(bool always) {
    set_enabled(false);
    if (!always && !apply_renderer.empty()) return;
    apply_renderer =
        collect_renderers(object(), [](const Material& material) { return material.has_property("_EmissionColor"); });
}

bool FlashOutEffect::Play(float flash_time, bool is_loop) {
    if (apply_renderer.empty()) return false;
    set_enabled(true);
    _remain_time.set(flash_time);
    if (is_loop) {
        _loop_time = flash_time;
    } else if (IsRemember(_act)) {
        // A running ONCE is not remembered, so a second flash during the first still leads back to
        // the pulse or glow beneath.
        _remember_act = _act;
    }
    _act = is_loop ? ACT::LOOP : ACT::ONCE;
    return true;
}

void FlashOutEffect::SetColor(Color color) {
    flash_color = color;
    _act = ACT::KEEP;
    set_enabled(false);
    glow(1.f);
}

void FlashOutEffect::OffColor(Color color) {
    if (flash_color == color) DoReset();
}

void FlashOutEffect::DoReset() {
    _act = _remember_act = ACT::NONE;
    flash_color = colors::white;
    set_enabled(false);
    glow(0.f);
}

void FlashOutEffect::on_update() {
    if (_remain_time.run(Time::delta())) {
        // A finished flash gives way to what it interrupted, while a pulse simply starts over with
        // its own length.
        const ACT next = _act == ACT::ONCE ? _remember_act : _act;
        if (next == ACT::KEEP) return SetColor(flash_color);
        if (next == ACT::LOOP) {
            Play(_loop_time, true);
        } else {
            set_enabled(false);
        }
    }
    // By seconds, not by the share that is left: a short flash is also a fainter one.
    glow(linear_to_srgb(std::sin(_remain_time.left() * pi / 2.f)));
}

void FlashOutEffect::glow(float intensity) {
    const Color emission = Color::from(flash_color.vector() * intensity).with_alpha(1.f);
    change_materials(apply_renderer, [&](Material& material) { material.emission = emission; });
}

}  // namespace vorn
