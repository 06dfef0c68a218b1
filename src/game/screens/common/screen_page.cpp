/*
 * Moves a page through its states, from hidden to opening, waiting for clear input, opened and
 * closing. `Run` handles one state per call, and does nothing in NONE and CLOSING. Subclasses act
 * through the hooks, which are called after the state and the visibility are set.
 */
#include "game/screens/common/screen_page.h"

#include "game/foundation/input/w_input.h"

namespace vorn {

REGISTER_COMPONENT(ScreenPage)

void ScreenPage::init() {
    _act = ACT::NONE;
    object().set_active(false);
    set_up();
}

void ScreenPage::openNow() {
    _act = ACT::OPENING;
    object().set_active(true);
    refresh_on_open();
}

void ScreenPage::Run() {
    if (_act == ACT::OPENING) {
        run_opening();
    } else if (_act == ACT::CHECK_VALID_INPUT) {
        // Even when the input clears here, `runOpened` first runs in the next call.
        if (is_input_clear()) _act = ACT::OPENED;
    } else if (_act == ACT::OPENED) {
        runOpened();
    }
}

void ScreenPage::closeNow(callbackClosed closed) {
    // Callback and state are in place before the hiding starts.
    begin_closing(std::move(closed));
    call_N_hideNow();
}

void ScreenPage::begin_closing(callbackClosed closed) {
    _callback_closed_func = std::move(closed);
    _act = ACT::CLOSING;
}

bool ScreenPage::is_input_clear() const { return WInput::instance()->first_state() == WInput::INPUT_ST::NONE; }

}  // namespace vorn
