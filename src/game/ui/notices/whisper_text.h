#pragma once

#include "game/prelude.h"

namespace vorn {

/// Switches a text on and off.
class TextBlinker {
public:
    void start(Ref<TextMesh> text, float on_seconds, float off_seconds);
    /// Does nothing before `start`.
    void run();

private:
    Ref<TextMesh> _text;
    float _on_seconds = 0.f;
    float _off_seconds = 0.f;
    float _toggle_tick = 0.f;
};

/// A text that blinks for a while.
class WhisperText : public Component {
    COMPONENT(WhisperText, Component)

    Ref<TextMesh> text_mesh;
    float blink_on_tick = 1.f;
    float blink_off_tick = .1f;
    FIELDS(text_mesh, blink_on_tick, blink_off_tick)

    void Show(float seconds, std::string_view text);
    void Hide() { object().set_active(false); }

private:
    void on_update() override;

    float _remain_tick = 0.f;
    TextBlinker _blinker;
};

}  // namespace vorn
