/*
 * Blinks in two ways. Blink counts equal periods and derives visibility from whether the number
 * done is even, while BlinkEx alternates two countdowns of separate length and toggles its whole
 * object.
 */
#include "game/effects/tweens/blink.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(Blink)
REGISTER_COMPONENT(BlinkEx)

bool Blink::Preloading() {
    if (renderers.empty()) renderers = collect_renderers(object());
    return !renderers.empty() || refuse_start("Where is Renderer! : {}", object().name());
}

void Blink::init() {
    if (Preloading()) BaseEffect::init();
}

bool Blink::begin() {
    if (approximately(life_time, 0.f)) return false;
    if (type == Type::Simple) start_active = true;

    // Either way the last period shows the renderers.
    const int blink_periods = count_cycle > 0 ? 2 * count_cycle + (start_active ? 1 : 0) : 0;
    // Two cycles give on, off, on, off, on when it starts shown, which is 5 periods, and off, on,
    // off, on when it starts hidden, which is 4.
    periods_.start(life_time, type == Type::Simple ? 1 : blink_periods);
    show_period();
    return true;
}

void Blink::advance(float seconds) {
    // No switch at the end: the renderers keep the state of the last period.
    if (periods_.advance(seconds)) return Stop();
    show_period();
}

void Blink::show_period() {
    const bool shown = (periods_.passes_done() % 2 == 0) == start_active;
    for (const Ref<Renderer> renderer : renderers) {
        if (renderer) renderer->set_enabled(shown);
    }
}

void BlinkEx::PlayStart() {
    _is_active_now = true;
    begin_phase(true);
}

void BlinkEx::run() {
    // Takes the frame time itself, so a second call in one frame would count that time twice.
    if (_is_active_now && _remain_tick.run(Time::delta())) begin_phase(!_is_view);
}

void BlinkEx::DoFinish() {
    _is_active_now = false;
    begin_phase(false);
}

void BlinkEx::begin_phase(bool shown) {
    _is_view = shown;
    _remain_tick.set(shown ? blink_on_tick : blick_off_tick);
    object().set_active(shown);
}

}  // namespace vorn
