/*
 * Ends a page's closing, and switches the colliders of its buttons off and on again through the
 * list in _block_buttons.
 */
#include "game/ui/root/vorn_view.h"

#include "game/ui/root/just_btn.h"

namespace vorn {

REGISTER_COMPONENT(VornView)

void VornView::call_N_hideNow() {
    // Runs before the page is hidden, so in a page change the next page opens while this one is
    // still active.
    _callback_closed_func.take()();
    object().set_active(false);
}

void VornView::BlockAllButtons() {
    _block_buttons = object().get_all_in_children<JustBtn>(Search::include_inactive);
    for (const Ref<JustBtn> button : _block_buttons) button->SetBoxCollider(false);
}

void VornView::RevertOtherButtons() {
    // Taking the list out leaves it empty, so a second call does nothing.
    for (const Ref<JustBtn> button : std::exchange(_block_buttons, {})) {
        if (button) button->SetBoxCollider(true);
    }
}

}  // namespace vorn
