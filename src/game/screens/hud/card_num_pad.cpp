/*
 * Shows two numbers round a division sign, each with an effect that starts whenever its number is
 * set, and a coin panel that follows the runner's coins.
 */
#include "game/screens/hud/card_num_pad.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/effects/labels/punch_effect.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(CardNumPad)

void CardNumPad::init() {
    // The exchange sets the flag and returns its old value, so a second call changes nothing and
    // the numbers shown by then survive.
    if (std::exchange(_init_flag, true)) return;
    coin_pannel->setItemKind(VornItem::KIND::COIN);
    set_shown(coin_pannel, true);
    tm_division->text = "÷";
    blue_eff->init();
    red_eff->init();
    // After the effects' `init`, because setting a number also starts its effect.
    refreshCardBlue(1);
    refreshCardRed(9);
}

void CardNumPad::refreshCardBlue(int count) {
    tm_blue->text = std::to_string(count);
    blue_eff->startNow();
}

void CardNumPad::refreshCardRed(int count) {
    tm_red->text = std::to_string(count);
    red_eff->startNow();
}

// To be called each frame, as the panel is given the current coin total only here.
void CardNumPad::run() { coin_pannel->follow(Last_show_coin, VornRunner::Instance()->got_coin()); }

}  // namespace vorn
