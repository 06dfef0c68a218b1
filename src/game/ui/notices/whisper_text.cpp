/*
 * Shows a text for a set time while a blinker toggles it. The blinker has no update of its own: it
 * counts down only when its owner runs it, and takes the next span from the state it has just set.
 */
#include "game/ui/notices/whisper_text.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(WhisperText)

void TextBlinker::start(Ref<TextMesh> text, float on_seconds, float off_seconds) {
    _text = text;
    _on_seconds = _toggle_tick = on_seconds;
    _off_seconds = off_seconds;
    // An earlier run may have stopped in an off phase.
    _text->set_enabled(true);
}

void TextBlinker::run() {
    if (!_text) return;
    _toggle_tick -= Time::delta();
    if (_toggle_tick > 0.f) return;
    _text->set_enabled(!_text->is_enabled());
    _toggle_tick = _text->is_enabled() ? _on_seconds : _off_seconds;
}

void WhisperText::Show(float seconds, std::string_view text) {
    text_mesh->text = text;
    _remain_tick = seconds;
    object().set_active(true);
    _blinker.start(text_mesh, blink_on_tick, blink_off_tick);
}

void WhisperText::on_update() {
    _remain_tick -= Time::delta();
    _remain_tick > 0.f ? _blinker.run() : Hide();
}

}  // namespace vorn
