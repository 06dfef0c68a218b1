/*
 * Opens and closes a panel with an optional spring motion, and makes both ways of closing end in
 * `hideNow`, which reports to the caller.
 */
#include "game/screens/common/sliding_panel.h"

#include "game/ui/motion/spring_panel.h"

namespace vorn {
namespace {
constexpr float slide_out_seconds = .25f;
constexpr float overshoot = .025f;
constexpr float rest_seconds = 1.f;
}  // namespace

REGISTER_COMPONENT(SlidingPanel)

void SlidingPanel::closeNow(closeFunc closed) {
    _callback_func_vib_finished = std::move(closed);
    // When `outNow` accepts, it is given `hideNow` to call; otherwise the panel is hidden at once,
    // so the callback is not left waiting.
    const bool is_sliding = vib_ui && vib_ui->outNow(slide_out_seconds, {this, &SlidingPanel::hideNow});
    if (!is_sliding) hideNow();
}

void SlidingPanel::hideNow() {
    // Hidden first, as the callback may open the panel again.
    object().set_active(false);
    // Taken out before it is called, so that a callback stored by a reopening is not overwritten
    // afterwards.
    _callback_func_vib_finished.take()();
}

void SlidingPanel::slide_in(float seconds, int vibrations) {
    object().set_active(true);
    if (vib_ui) vib_ui->startEnlargeNow(seconds, vibrations, overshoot, rest_seconds, nullptr);
}

}  // namespace vorn
