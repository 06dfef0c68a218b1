/*
 * Runs the bar of wealth counters and turns taps on its buttons into an advert offer or the
 * options view. A page calls init once, opens the bar, and then calls run each frame, which first
 * lets the counters catch up and then looks for a tap. An accepted advert comes back through a
 * callback that pays a random reward and passes on a refresh of the current page. The last shown
 * amounts are static and so common to all bars.
 */
#include "game/screens/wealth/qop_top_wealth.h"

#include <ranges>

#include "engine/render/camera.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_wealth.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/screens/armoury/qop_weapon_top_view.h"
#include "game/screens/common/advert_offers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/shop/qop_buff_page.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/root/vorn_view.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

void set_up_panel(Ref<QopPriceRectInst_count> panel, VornItem::KIND wealth) {
    // The experience panel may be absent, and init passes it in unchecked.
    if (!panel) return;
    panel->setItemKind(wealth);
    panel->object().set_layer_recursively(role_layer(EnvInfo::UI));
    panel->object().set_active(true);
}

}  // namespace

REGISTER_COMPONENT(QopTopWealth)

void QopTopWealth::init(Ref<Camera> camera) {
    // The flag is set on the first pass, so later calls return before closeNow and do not shut a
    // bar that is already open.
    if (std::exchange(_init_flag, true)) return;
    set_up_panel(coin_pannel, VornItem::KIND::COIN);
    set_up_panel(gem_pannel, VornItem::KIND::GEM);
    set_up_panel(xp_pannel, VornItem::KIND::XP);
    for (const BTN_INFO& button : btns) button.btn->init(camera);
    closeNow();
}

void QopTopWealth::openNow() { object().set_active(true); }

void QopTopWealth::closeNow() { object().set_active(false); }

bool QopTopWealth::run() {
    // The static value is passed by reference and follow updates it. If another bar went to 500
    // while this counter still aims at 200, this one jumps to 500 and then counts on from there.
    coin_pannel->follow(Last_show_coin, DontDestroyRes::MY_COIN->quantity());
    gem_pannel->follow(Last_show_gem, DontDestroyRes::MY_GEM->quantity());
    if (xp_pannel) xp_pannel->follow(Last_show_xp, DontDestroyRes::MY_XP->quantity());

    // Only the first finger taps the bar, where it was let go.
    const Ref<WInput> input = WInput::instance();
    if (input->first_state() != WInput::INPUT_ST::POPED) return false;
    for (const BTN_INFO& button : btns) {
        if (!button.btn->CheckInputPos(input->first_cur_pos())) continue;
        // The first button hit in list order takes the tap. It counts as taken even for a kind
        // that clicked does nothing with, such as XP.
        clicked(button.def);
        return true;
    }
    return false;
}

Ref<Object> QopTopWealth::SearchButton(std::string_view name) const {
    return find_button(btns | std::views::transform(&BTN_INFO::btn), name);
}

void QopTopWealth::clicked(BTN_DEF button) {
    if (button == BTN_DEF::COIN || button == BTN_DEF::GEM) {
        // Coin and gem lead to the same offer. Nothing is paid here; that is left to the callback.
        offer_advert(localized("REWARD_AD_TOP"), "try_top_wealth_AD", {this, &QopTopWealth::pay_advert_reward});
    } else if (button == BTN_DEF::OPTION) {
        open_toolbox(VornView::TYPE::OPTION);
    }
}

void QopTopWealth::pay_advert_reward() {
    hub()->ad_reward_info->pay_random_reward({this, &QopTopWealth::refresh_current_page});
}

// The reward may have been ammunition or buff time, which these two pages show.
void QopTopWealth::refresh_current_page() {
    // The page is looked up when the callback runs, since it need not be the one on which the
    // advert was offered. Other page types match neither cast and are left alone.
    const Ref<VornView> page = VornUI::Instance()->cur_page();
    if (const auto weapons = page.as<Qop_WeaponTopView>()) weapons->refreshAll();
    if (const auto buffs = page.as<Qop_BuffPage>()) buffs->refreshAll();
}

}  // namespace vorn
