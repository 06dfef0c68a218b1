/*
 * Runs the two pages for a dead player. The dungeon page revives at once while few enough
 * penalties are running and otherwise switches to the death page, where an advert or a payment
 * removes them. Both pages leave through the REVIVAL state, and both read the penalties from the
 * hub's player_death_info. Going back from the death page returns to the dungeon page, where the
 * next try counts the penalties again.
 */
#include "game/screens/pages/death_pages.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/player_death_info.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/advert_offers.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(Qop_TopDungeonView)
REGISTER_COMPONENT(Qop_TopDeathView)

void Qop_TopDungeonView::set_up() {
    btns[REVIVAL].btn->init(role_camera(EnvInfo::UI));
    btns[REVIVAL].btn_text->text = localized("REVIVAL");
}

void Qop_TopDungeonView::refresh_on_open() {
    set_shown(btns[REVIVAL].btn, true);
    // The check on _inst_tomb keeps a refresh from stacking a second tombstone on one that still
    // stands; call_N_hideNow discards it.
    if (player_tombstone_template && !_inst_tomb) _inst_tomb = instantiate(player_tombstone_template);
}

void Qop_TopDungeonView::run_cards() {
    if (btns[REVIVAL].btn->isPoped()) tryRevival();
}

void Qop_TopDungeonView::tryRevival() {
    const Ref<PlayerDeathInfo> death = hub()->player_death_info;
    // The number of penalties is derived from the time left, and the limit is exclusive: with
    // revival_enable_num 3, 2 penalties revive and 3 lead to the death page.
    const bool is_enable_revival = PlayerDeathInfo::GetCurrentNum(death->getRemainTime()) < death->revival_enable_num;
    if (is_enable_revival) {
        leave_page_for(VornTop::State::REVIVAL);
    } else {
        change_page(TYPE::TOP_DEATH);
    }
}

void Qop_TopDungeonView::call_N_hideNow() {
    discard(_inst_tomb);
    Super::call_N_hideNow();
}

void Qop_TopDungeonView::showInfoTomb() { show_notice({}, localized("I_DEATH")); }

void Qop_TopDeathView::set_up() {
    for (const CaptionedButton& button : btns) button.btn->init(role_camera(EnvInfo::UI));
    btns[AD_ONE_MORE].btn_text->text = localized("DEATH_AD");
    btns[DELETE_DEATH_INFO].btn_text->text = localized("DEATH_GEM");
    tm_title->text = localized("DEL_DEATH");
}

void Qop_TopDeathView::runOpened() {
    remain_time = hub()->player_death_info->getRemainTime();
    Super::runOpened();
}

void Qop_TopDeathView::run_cards() {
    // The chain lets at most one button act per call, so the advert and the payment cannot both
    // start from it.
    if (btns[AD_ONE_MORE].btn->isPoped()) {
        tryAD_getOutHere();
    } else if (btns[DELETE_DEATH_INFO].btn->isPoped()) {
        tryDelete_death();
    } else if (btns[BACK].btn->isPoped()) {
        runBackKey();
    }
}

void Qop_TopDeathView::runBackKey() {
    play_sound(SoundFx::KIND::Toolbox_close);
    change_page(TYPE::TOP_DUNGEON);
}

void Qop_TopDeathView::tryAD_getOutHere() {
    const auto reward_and_revive = [this] {
        hub()->player_death_info->tryDeleteNow(/*no_cost=*/true);
        // A true result leaves the revival to the callback handed over; a false one revives here.
        if (!hub()->ad_reward_info->pay_drawn_reward({this, &Qop_TopDeathView::revivalNow})) revivalNow();
    };
    watch_advert("try_revival_AD", {this, reward_and_revive});
}

void Qop_TopDeathView::tryDelete_death() {
    play_sound(SoundFx::KIND::Open_pop);
    // This only asks. The penalties stay until the confirmation runs pay_for_revival.
    ask_to_pay({}, localized("Q_DELETE_DEATH"), hub()->player_death_info->delete_cost,
               {this, &Qop_TopDeathView::pay_for_revival});
}

void Qop_TopDeathView::pay_for_revival() {
    // Only SUCCESS revives; the two NEED results go to a refusal that names the lacking item.
    switch (hub()->player_death_info->tryDeleteNow(/*no_cost=*/false)) {
        case PlayerDeathInfo::RET::SUCCESS: return revivalNow();
        case PlayerDeathInfo::RET::FAIL: return refuse_as_failed();
        case PlayerDeathInfo::RET::NEED_COIN: return refuse_for_lack_of(VornItem::KIND::COIN);
        case PlayerDeathInfo::RET::NEED_GEM: return refuse_for_lack_of(VornItem::KIND::GEM);
    }
}

// The advert and the payment both end here, so the event is logged for them but not for the direct
// revival from Qop_TopDungeonView.
void Qop_TopDeathView::revivalNow() {
    leave_page_for(VornTop::State::REVIVAL);
    FireBase_Analytics::Log(FireBase_Analytics::player_revival);
}

}  // namespace vorn
