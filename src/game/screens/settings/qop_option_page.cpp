/*
 * Runs the settings page from a list of button entries. Setting up gives each entry a handler
 * chosen by its kind; a tap calls that handler, which for a setting changes the value at its owner
 * and then redraws the buttons from there. Buttons are looked up by kind and a missing one is
 * skipped, so a layout need not contain them all. The two auto-target bars work differently: they
 * hold the edited numbers themselves, and these are written back only when the page is left
 * through the back action.
 */
#include "game/screens/settings/qop_option_page.h"

#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "game/ai/ai_manager.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/flow/vorn_start.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/hub/game_control.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/platform/graphic_quality_manager.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/services/game_service/game_center_manager.h"
#include "game/services/notifications/vorn_noti.h"
#include "game/stage/runner/stage_mission.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/bars/seek_bar.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {
namespace {

using Kind = Qop_OptionPage::Kind;

constexpr bool HIDE_JOYPAD_SETTING = true;
// Channels are written as bytes divided by 255, so 226 becomes about 0.89.
constexpr Color OPTION_TEXT_ACTIVE_COLOR{226 / 255.f, 199 / 255.f, 153 / 255.f, 1.f};
constexpr Color OPTION_TEXT_INACTIVE_COLOR{135 / 255.f, 120 / 255.f, 98 / 255.f, 1.f};

// The quality kinds start at 20, so Quality_2 gives 22 - 20 = 2, which is compared with
// Graphics::quality(). The four kinds must stay consecutive for this to hold.
int quality_of(Kind kind) { return to_int(kind) - to_int(Kind::Quality_0); }

void show_on_or_off(const Qop_OptionPage::ButtonInfo* button, bool is_on) {
    // Accepts null so that callers can pass on the result of searchButton untested.
    if (!button) return;
    show_active_look(button->img_selector, is_on);
    if (button->btn_text) button->btn_text->color = is_on ? OPTION_TEXT_ACTIVE_COLOR : OPTION_TEXT_INACTIVE_COLOR;
}

}  // namespace

REGISTER_COMPONENT(Qop_OptionPage)

Qop_OptionPage::ButtonInfo::clicked_this_btn Qop_OptionPage::handler_of(Kind kind) {
    // A kind without a case is logged and gets a null handler, which run_cards tests for before
    // the call.
    switch (kind) {
        case Kind::Back: return &Qop_OptionPage::gotoBack;
        case Kind::Stage_Out: return &Qop_OptionPage::stageOut;
        case Kind::TOGGLE_BGM: return &Qop_OptionPage::ToggleBGM;
        case Kind::TOGGLE_SoundFx: return &Qop_OptionPage::ToggleSoundFx;
        case Kind::TOGGLE_NOTICE: return &Qop_OptionPage::ToggleNotice;
        case Kind::TOGGLE_AIM: return &Qop_OptionPage::ToggleAim;
        case Kind::gotoCloud: return &Qop_OptionPage::gotoCloud;
        case Kind::gamecenter_login: return &Qop_OptionPage::loginGameCenter;
        case Kind::show_leaderboard: return &Qop_OptionPage::showLeaderboard;
        case Kind::show_achievement: return &Qop_OptionPage::showAchievement;
        case Kind::Quality_0:
        case Kind::Quality_1:
        case Kind::Quality_2:
        case Kind::Quality_3: return &Qop_OptionPage::ChangeQuality;
        default: log_unhandled(kind); return nullptr;
    }
}

void Qop_OptionPage::set_up() {
    tm_graphic_title->text = localized("GRAPHIC");
    if (tm_control_title) tm_control_title->text = localized("CONTROL");
    for (ButtonInfo& button : button_infoes) {
        button.btn->init(role_camera(EnvInfo::UI));
        button.clicked_func = handler_of(button.kind);
        set_shown(button.btn_text, !button.text_tag.empty());
        // An entry with a tag must also have a text object, as it is written to here without a
        // check. One without a tag has its label hidden.
        if (!button.text_tag.empty()) button.btn_text->text = localized(button.text_tag);
    }
}

void Qop_OptionPage::refresh_on_open() {
    show_button(Kind::Stage_Out, GameControl::is_in_stage());
    refresh_toggles();
    refreshQualtiy();
    refreshPadSetting();
    refreshAutoTarget();
    refreshGameCenter();
    refreshCloudMenu();
}

void Qop_OptionPage::run_cards() {
    // One call serves one tap at most, the first in the order of the list.
    const auto tapped = std::ranges::find_if(button_infoes, [](const ButtonInfo& each) { return each.btn->isPoped(); });
    if (tapped != button_infoes.end() && tapped->clicked_func) (this->*tapped->clicked_func)(*tapped);
}

void Qop_OptionPage::runBackKey() {
    // Must come before the base class handles the key, while the bars still hold the player's
    // numbers. The Back button passes through here too.
    applyAutoTarget();
    Super::runBackKey();
}

const Qop_OptionPage::ButtonInfo* Qop_OptionPage::searchButton(Kind kind) const {
    const auto found = std::ranges::find(button_infoes, kind, &ButtonInfo::kind);
    // The pointer leads into button_infoes and is valid only until that vector is resized.
    return found == button_infoes.end() ? nullptr : &*found;
}

void Qop_OptionPage::show_button(Kind kind, bool shown) {
    if (const ButtonInfo* button = searchButton(kind)) set_shown(button->btn, shown);
}

void Qop_OptionPage::refresh_toggles() {
    // The owners store mute flags while the buttons show "on", hence the negations below. Without
    // a reminder object the notice button shows as off.
    const Ref<VornNoti> reminders = hub()->noti_inst;
    show_on_or_off(searchButton(Kind::TOGGLE_BGM), !SoundManager::instance()->mute_bgm());
    show_on_or_off(searchButton(Kind::TOGGLE_SoundFx), !SoundManager::instance()->mute_effect());
    show_on_or_off(searchButton(Kind::TOGGLE_NOTICE), reminders && !reminders->mute_notice());
    show_on_or_off(searchButton(Kind::TOGGLE_AIM), DontDestroyRes::is_auto_aim());
}

void Qop_OptionPage::refreshQualtiy() {
    for (const Kind kind : {Kind::Quality_0, Kind::Quality_1, Kind::Quality_2, Kind::Quality_3}) {
        // At quality 1 only Quality_1 is lit, as 21 - 20 = 1, and the other three are dimmed.
        show_on_or_off(searchButton(kind), quality_of(kind) == Graphics::quality());
    }
}

void Qop_OptionPage::refreshPadSetting() {
    set_shown(h_tab_pad, !HIDE_JOYPAD_SETTING);
    set_shown(v_tab_pad, !HIDE_JOYPAD_SETTING);
}

// The bars show the two thresholds in hundredths.
void Qop_OptionPage::refreshAutoTarget() {
    // The bars are optional and treated as a pair: if either is missing, both are left alone.
    if (!auto_target_min || !auto_target_perfect) return;
    set_shown(auto_target_min, GameControl::is_in_stage());
    set_shown(auto_target_perfect, GameControl::is_in_stage());
    if (const Ref<AiManager> ai = GameControl::is_in_stage() ? AiManager::Instance() : nullptr) {
        // Rounding keeps a product that falls just short of a whole number, such as 84.99999, from
        // being cut to 84.
        auto_target_min->SetNum(round_to_int(ai->FRONT_MIN_DOT_VALUE * 100.f));
        auto_target_perfect->SetNum(round_to_int(ai->FRONT_PERFECT_DOT_VALUE * 100.f));
    }
}

void Qop_OptionPage::applyAutoTarget() {
    // The thresholds belong to the stage's AiManager, so outside a stage there is nothing to write
    // to.
    if (!auto_target_min || !auto_target_perfect || !GameControl::is_in_stage()) return;
    if (const Ref<AiManager> ai = AiManager::Instance()) {
        // A bar at 85 is stored as 0.85, the reverse of the step in refreshAutoTarget. This
        // happens on each way back from within a stage, whether the bar was moved or not.
        ai->FRONT_MIN_DOT_VALUE = static_cast<float>(auto_target_min->cur_num()) * .01f;
        ai->FRONT_PERFECT_DOT_VALUE = static_cast<float>(auto_target_perfect->cur_num()) * .01f;
    }
}

void Qop_OptionPage::refreshGameCenter() {
    // Logging in and the two service screens exclude each other: the login button shows only while
    // there is no connection, the other two only with one.
    const bool is_connected = GameCenterManager::IsConnected();
    show_button(Kind::gamecenter_login, !is_connected);
    show_button(Kind::show_leaderboard, is_connected);
    show_button(Kind::show_achievement, is_connected);
}

// Only the lobby offers the way to the cloud page, where a completed load ends in a restart of the
// game.
void Qop_OptionPage::refreshCloudMenu() { show_button(Kind::gotoCloud, GameControl::is_in_lobby()); }

void Qop_OptionPage::gotoBack(const ButtonInfo&) {
    play_sound(SoundFx::KIND::Toolbox_close);
    runBackKey();
}

void Qop_OptionPage::stageOut(const ButtonInfo&) {
    // A runner has to exist here, as its mission is read below. The button is shown only within a
    // stage.
    const Ref<VornRunner> runner = VornRunner::Instance();
    // Only prepared here: going home is left to the prompt that receives this action.
    const Action go_home{runner, &VornRunner::GoHome};
    play_sound(SoundFx::KIND::Goto_home);
    if (runner->mission.mission_type == StageMission::TYPE::COLLECT) {
        ask({localized("Q_OUT")}, localized("Q_GIVEUP_EX"), go_home);
    } else {
        ask({}, localized("Q_GIVEUP"), go_home);
    }
}

void Qop_OptionPage::ToggleBGM(const ButtonInfo&) {
    const Ref<SoundManager> sound = SoundManager::instance();
    play_sound(SoundFx::KIND::Toggle);
    sound->MuteBGM(!sound->mute_bgm());
    // The flag has already flipped, so this tests the new state: music starts only when it was
    // just switched on.
    if (!sound->mute_bgm()) sound->PlayRandomBGM_On(QvDef::BGM_TERM_MIN, QvDef::BGM_TERM_MAX);
    refresh_toggles();
}

void Qop_OptionPage::ToggleSoundFx(const ButtonInfo&) {
    // Requested before the flag flips, so switching effects off still begins with them on.
    play_sound(SoundFx::KIND::Toggle);
    SoundManager::instance()->MuteEffect(!SoundManager::instance()->mute_effect());
    refresh_toggles();
}

void Qop_OptionPage::ToggleNotice(const ButtonInfo&) {
    play_sound(SoundFx::KIND::Toggle);
    // Without a reminder object nothing flips, and the redraw shows the button as off.
    if (const Ref<VornNoti> reminders = hub()->noti_inst) reminders->MuteNotice(!reminders->mute_notice());
    refresh_toggles();
}

void Qop_OptionPage::ToggleAim(const ButtonInfo&) {
    play_sound(SoundFx::KIND::Toggle);
    DontDestroyRes::Change_N_SaveDisk_AimStyle(!DontDestroyRes::is_auto_aim());
    refresh_toggles();
}

void Qop_OptionPage::ToggleShadow(const ButtonInfo& button) {
    play_sound(SoundFx::KIND::Toggle);
    // Shadows count as on only at the level named in default_shadow_Level_name. If that is level
    // 1, a call there goes down to 0 and shows off, and a call at 0 goes up to 1 and shows on.
    const bool had_shadows = Graphics::quality_name(Graphics::quality()) == default_shadow_Level_name;
    Graphics::set_quality(Graphics::quality() + (had_shadows ? -1 : 1));
    show_active_look(button.img_selector, !had_shadows);
}

void Qop_OptionPage::ChangeQuality(const ButtonInfo& button) {
    // A tap on the level already in force ends here, without a sound or a write to disk.
    if (quality_of(button.kind) == Graphics::quality()) return;
    play_sound(SoundFx::KIND::button_click);
    hub()->graphic_quality_manager->Change_N_SaveDisk_GraphicQuality(quality_of(button.kind));
    refreshQualtiy();
}

void Qop_OptionPage::gotoCloud(const ButtonInfo&) {
    // True means the network check passed; otherwise the page stays open.
    if (!QvDef::CheckNetworkFail_ShowPop()) return;
    play_sound(SoundFx::KIND::button_click);
    change_page(TYPE::CLOUD);
}

void Qop_OptionPage::loginGameCenter(const ButtonInfo&) {
    play_sound(SoundFx::KIND::button_click);
    open_waiting_pop();
    // The waiting pop takes no input, so a service that never answers must not keep it up for good.
    call_after(VornStart::LIMIT_WAITING_TIME, [this] { result_connect_gamecenter(false); });
    // The timer above is set before connecting because the answer may come at once. Its
    // stop_routines must find the timer already running, or the timer would later report a failure
    // after a success.
    GameCenterManager::Init();
    GameCenterManager::TryToConnect({this, &Qop_OptionPage::result_connect_gamecenter});
}

void Qop_OptionPage::result_connect_gamecenter(bool is_connected) {
    // Reached by the service's answer or by the timeout. Stopping the routines cancels the timer,
    // so an answer in time is not followed by a false failure.
    stop_routines();
    close_waiting_pop();
    if (is_connected) {
        // Swaps the login button for the leaderboard and achievement buttons.
        refreshGameCenter();
    } else {
        refuse_as_failed();
    }
}

void Qop_OptionPage::showLeaderboard(const ButtonInfo&) {
    play_sound(SoundFx::KIND::button_click);
    GameCenterManager::ShowLeaderboard();
}

void Qop_OptionPage::showAchievement(const ButtonInfo&) {
    play_sound(SoundFx::KIND::button_click);
    GameCenterManager::ShowAchievement();
}

}  // namespace vorn
