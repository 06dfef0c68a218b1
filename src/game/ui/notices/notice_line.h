#pragma once

#include "game/ui/notices/text_toast.h"
#include "game/ui/notices/whisper_text.h"

namespace vorn {

class TintedColorBlend;

/// The one-line notice of the pop manager, the pops and the lessons.
class NoticeLine : public TextToast {
    COMPONENT(NoticeLine, TextToast)

    Ref<TintedColorBlend> title_tint;  // on the background; a line without it is not fitted
    bool is_blink = false;
    float blink_on_tick = 1.2f;
    float blink_off_tick = .15f;
    FIELDS(title_tint, is_blink, blink_on_tick, blink_off_tick)

    using TextToast::ShowNow;
    /// Waits `lifetime` seconds, now and at later shows.
    void ShowNow(std::string_view title, float lifetime, int role, callbackClosed closed);

protected:
    Ref<Object> background() const override;
    bool starts_at_right_edge() const override;
    void on_show() override;
    bool runWait() override;

private:
    void startTint();
    void setBlink();

    TextBlinker _blinker;
};

}  // namespace vorn
