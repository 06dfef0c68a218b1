/*
 * Drives the lobby's main page: it opens and closes the panels around the player's figure and
 * turns a released button into a page change, a dungeon run or an offer. On opening, a lesson line
 * takes precedence; only without one are the daily gem and the advice mails considered. Each
 * frame, run_cards() gives the inventory and the buffs the first turn, then the start button, then
 * the right menu. Closing ends when the right menu reports back, and whether the player is hidden
 * then depends on how the page was left.
 */
#include "game/screens/lobby/qop_top_view.h"

#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/progression/dungeon_access.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/advert_offers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/common/tutorial_line.h"
#include "game/screens/lobby/advice.h"
#include "game/screens/lobby/qop_top_r.h"
#include "game/screens/lobby/tool_tip.h"
#include "game/screens/lobby/tool_tip_manager.h"
#include "game/screens/panels/buff_rows.h"
#include "game/screens/panels/qopmy_spec_ex.h"
#include "game/screens/panels/weapon_rows.h"
#include "game/screens/wealth/qop_top_wealth.h"
#include "game/services/adverts/ad_reward_info.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/tutorials/tutorial_manager.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {
// Shared by all instances and used by the static functions, which have no page at hand. It
// outlives a page, so set_up() resets it.
TutorialLine tutorial_line;
}  // namespace

REGISTER_COMPONENT(Qop_TopView)

void Qop_TopView::showShortFloating(const std::string& text) { tutorial_line.show(text); }

void Qop_TopView::deleteShortFloating(const std::string& text) { tutorial_line.withdraw(text); }

// The result tells refresh_on_open() whether to hold back the gem and the mails.
bool Qop_TopView::openTutorial() { return tutorial_line.refresh(template_tutorial_line, pivot_tutorial); }

bool Qop_TopView::isNecessaryTutorialScene() const {
    return static_cast<bool>(hub()->tutorial_manager->GetSceneTutorialTemplate());
}

void Qop_TopView::set_up() {
    _ui_right->init(role_camera(EnvInfo::UI));
    ui_inven->init();
    ui_my_spec_ex->init();
    scale_to_screen(pivot_left_bottom_scaling);
    start_btn->init(role_camera(EnvInfo::UI));
    tutorial_line.reset();
}

void Qop_TopView::refresh_on_open() {
    // start_run() clears this flag, so each opening has to set it again.
    _hide_player_when_close = true;
    show_player();
    // Must come before CheckToSendMailOrNot(), because Advice reads the dungeon states that this
    // call refreshes.
    _ui_right->openNow();
    ui_inven->openNow();
    ui_my_spec_ex->openNow();
    ui_my_buff->openNow();
    refreshStartBtn();
    if (!openTutorial() && VornTop::Instance()->cur_state() == VornTop::State::InTopPage) {
        CheckDailyGem();
        CheckToSendMailOrNot();
    }
}

void Qop_TopView::show_player() {
    // Scale, rotation and position are all set anew, so the figure stands the same on each opening
    // whatever moved it in between.
    Object& player = hub()->player_inst->object();
    player.set_local_scale(1.f);
    player.set_local_euler({0.f, 5.64f, 0.f});
    player.set_local_position({-.64f, -.02f, .29f});
    player.set_active(true);
}

void Qop_TopView::refreshStartBtn() {
    if (VornSectorManager::QUARN_MODE()) {
        attach_icon(_quarn_icon, QvDef::enemy_icon, start_btn->object(), .01f, {-.66f, .49f, -.01f});
    } else {
        discard(_quarn_icon);
    }
    // The label stays hidden in both modes.
    set_shown(start_btn_tm, false);
}

void Qop_TopView::closeNow(callbackClosed closed) {
    begin_closing(std::move(closed));
    if (ui_top_wealth) ui_top_wealth->closeNow();
    ui_my_buff->closeNow(nullptr);
    ui_my_spec_ex->closeNow(nullptr);
    ui_inven->closeNow(nullptr);
    // Only the right menu gets a callback, so its end alone decides when the page is hidden; the
    // other panels close without reporting.
    _ui_right->closeNow({this, &Qop_TopView::call_N_hideNow});
}

void Qop_TopView::call_N_hideNow() {
    // When a run was started the player is left visible, since the figure is needed beyond this
    // page.
    if (_hide_player_when_close) set_shown(hub()->player_inst, false);
    Super::call_N_hideNow();
}

void Qop_TopView::runBackKey() { ask({localized("T_APP_QUIT")}, localized("Q_APP_QUIT"), {this, &Device::quit}); }

void Qop_TopView::runOpened() {
    // Picks up lines shown or withdrawn through the static functions since the last refresh.
    if (tutorial_line.needs_refresh()) openTutorial();
    Super::runOpened();
}

void Qop_TopView::run_cards() {
    // A panel that returns true takes the whole frame: neither the start button nor the right menu
    // is looked at, and the menu's countdown text waits too.
    if (ui_inven->Run() || ui_my_buff->Run()) return;
    if (start_btn->isPoped()) return goToGame();
    switch (_ui_right->run()) {
        case QopTopR::BTN_IDX::MAINBOX: return open_toolbox(TYPE::MAILBOX);
        case QopTopR::BTN_IDX::BUY_SKILL: return open_toolbox(TYPE::SKILL);
        case QopTopR::BTN_IDX::BUY_WEAPON: return open_toolbox(TYPE::WEAPON_TOP);
        case QopTopR::BTN_IDX::SHOP: return open_toolbox(TYPE::SHOP);
        case QopTopR::BTN_IDX::ENTER_UNLIMIT:
            // The wait is the text now on the button. enter_dungeon() uses it only in the Disable
            // state, where the countdown keeps it filled.
            return enter_dungeon({_ui_right->unlimit_state, "UNLIMIT_DUNGEON", UnlimitPlayInfo::NEED_stage_clear,
                                  _ui_right->getUnlimitTimeLeft(), VornTop::State::READY_Unlimit});
        case QopTopR::BTN_IDX::ENTER_TREASURE:
            return enter_dungeon({_ui_right->treasure_state, "TREASURE_DUNGEON", TreasurePlayerInfo::NEED_stage_clear,
                                  _ui_right->getTreasureTimeLeft(), VornTop::State::READY_Treasure});
        // The button is not removed here; the offer gets the removal as its callback.
        case QopTopR::BTN_IDX::DAILY_GEM: return offer_daily_gem({_ui_right, &QopTopR::DestoryDailyGem});
        case QopTopR::BTN_IDX::UNKNOWN: return;
    }
}

void Qop_TopView::goToGame() { start_run(VornTop::State::READY_Scenario); }

void Qop_TopView::start_run(VornTop::State run) {
    // Cleared before leaving, because call_N_hideNow() reads it at the end of the closing.
    _hide_player_when_close = false;
    leave_page_for(run);
}

void Qop_TopView::enter_dungeon(const Dungeon& dungeon) {
    switch (dungeon.state) {
        case DungeonState::Lock:
            return refuse_with_notice({localized(dungeon.name_tag), Icon{QvDef::lock_icon, .004f}},
                                      compose(localized("NEED_STAGE_CLEAR"), dungeon.needed_stage + 1));
        // The stage is counted from 0 but shown from 1, so a needed stage of 9 reads as 10.
        case DungeonState::Disable:
            return refuse_with_notice({localized(dungeon.name_tag)}, compose(localized("TIME_LEFT_UD"), dungeon.wait));
        case DungeonState::Enable: return start_run(dungeon.run);
    }
}

// The first match wins, in the order start button, right menu, wealth bar, inventory. The wealth
// bar may be absent. The sub-page number is ignored.
Ref<Object> Qop_TopView::SearchButton(std::string_view name, int) {
    if (start_btn->object().name() == name) return start_btn->object();
    Ref<Object> found = _ui_right->SearchButton(name);
    if (!found && ui_top_wealth) found = ui_top_wealth->SearchButton(name);
    return found ? found : ui_inven->SearchButton(name);
}

void Qop_TopView::CheckDailyGem() {
    // Can be called again while the button exists, as CreateDailyGem() then returns at once.
    if (hub()->ad_reward_info->GetState() == ADRewardInfo::State::Enable) _ui_right->CreateDailyGem();
}

void Qop_TopView::CheckToSendMailOrNot() {
    const int level = hub()->sector_manager->GetScenarioStageLevel();
    // A negative level leaves the mailbox as it is: nothing is posted and nothing withdrawn.
    if (level < 0) return;
    Advice(tooltip_manager, _ui_right, level).post_mails();
    // The menu counted the unread mails when it opened, before this pass changed them, so the
    // count is taken again.
    _ui_right->refreshMailBoxBtn();
}

void Qop_TopView::refresh_advice_tooltip() {
    const int level = hub()->sector_manager->GetScenarioStageLevel();
    // Without a valid stage level there is no advice, so a card from an earlier call must not
    // stay.
    if (level < 0) return discard(_inst_tool_tip);
    Advice(tooltip_manager, _ui_right, level).show_tooltip(_inst_tool_tip, pivot_tutorial);
}

}  // namespace vorn
