/*
 * Puts the wealth bar and the back button in front of a page's own cards. Opening, closing and
 * blocking are done for the bar first and then passed to `Super`, which keeps the page's state.
 * While the page is open, a frame's input is offered in a fixed order and stops at the first
 * taker, so one tap cannot also reach the cards.
 */
#include "game/screens/common/menu_page.h"

#include "game/foundation/hub/game_control.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/wealth/qop_top_wealth.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

REGISTER_COMPONENT(MenuPage)

void MenuPage::init() {
    if (ui_top_wealth) ui_top_wealth->init(role_camera(EnvInfo::UI));
    if (back_btn) back_btn->init(role_camera(EnvInfo::UI));
    Super::init();
}

void MenuPage::openNow() {
    if (ui_top_wealth) ui_top_wealth->openNow();
    Super::openNow();
}

// `run_back` calls this for the button and the key alike, so a page that overrides it redirects
// both.
void MenuPage::runBackKey() {
    switch (GameControl::Where_am_i) {
        case GameControl::Where::Top: return change_page(TYPE::TOP);
        case GameControl::Where::TopDungeon: return change_page(TYPE::TOP_DUNGEON);
        case GameControl::Where::InGame: return change_page(TYPE::STAGE);
        default: return;
    }
}

void MenuPage::closeNow(callbackClosed closed) {
    if (ui_top_wealth) ui_top_wealth->closeNow();
    Super::closeNow(std::move(closed));
}

void MenuPage::BlockAllButtons() {
    // The bar need not lie under the page.
    if (ui_top_wealth) {
        // Inactive buttons are gathered too, so that one shown during the block is already
        // covered.
        _top_block_buttons = ui_top_wealth->object().get_all_in_children<JustBtn>(Search::include_inactive);
    }
    set_pressable(_top_block_buttons, false);
    Super::BlockAllButtons();
}

void MenuPage::RevertOtherButtons() {
    // Releases just the buttons that `BlockAllButtons` gathered; the exchange empties the list, so
    // a second call finds none of the bar's to release.
    set_pressable(std::exchange(_top_block_buttons, {}), true);
    Super::RevertOtherButtons();
}

void MenuPage::runOpened() {
    if (!run_wealth_bar() && !run_back()) run_cards();
}

bool MenuPage::run_wealth_bar() { return ui_top_wealth && ui_top_wealth->run(); }

bool MenuPage::run_back() {
    const bool is_tapped = back_btn && back_btn->isPoped();
    // The key leads back as the button does, but without the sound.
    if (!is_tapped && !WInput::IsBackKey()) return false;
    if (is_tapped) play_sound(SoundFx::KIND::Toolbox_close);
    runBackKey();
    return true;
}

}  // namespace vorn
