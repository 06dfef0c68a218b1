/*
 * Runs the lobby menu frame by frame and reports which button was released. openNow() reads both
 * dungeon states from the hub and then redraws the buttons from them; run() shows a pending
 * first-time tip or else counts down the wait, animates the notices and looks for a released
 * button. The states are public and shared with the page and its advice, so openNow() has to come
 * before either uses them. The shop and daily gem buttons are built from templates at run time,
 * the others are only initialised.
 */
#include "game/screens/lobby/qop_top_r.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/progression/dungeon_access.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/effects/tweens/blink.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/lobby/tip_once.h"
#include "game/services/mail/mail_box_manager.h"
#include "game/ui/motion/panel_group.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"
#include "game/ui/widgets/ui_image_selector.h"

namespace vorn {
namespace {

// Looks up the preferences once, when the dungeon is first found open; a locked or waiting dungeon
// leaves the tip Unknown for a later opening. A dungeon that opens during run() gets its tip armed
// by the next openNow().
void arm_tip(TipOnce::State& tip, DungeonState dungeon, std::string_view tag) {
    if (dungeon != DungeonState::Enable || tip != TipOnce::State::Unknown) return;
    tip = TipOnce::IsAlreadyDone(tag) ? TipOnce::State::Done : TipOnce::State::Show;
}

bool show_if_due(TipOnce::State& tip, const std::string& sprite, std::string_view tag) {
    if (tip != TipOnce::State::Show) return false;
    // Marked before showing, so the next frame does not show it again.
    tip = TipOnce::State::Done;
    TipOnce::showTipOnce(sprite, .005f, tag);
    return true;
}

}  // namespace

REGISTER_COMPONENT(QopTopR)

void QopTopR::init(Ref<Camera> camera) {
    for (const BTN_INFO& entry : btns) {
        // An entry may have no button yet: the shop's is made later by
        // refreshShopBtn_always_enable(), which initialises it itself.
        if (entry.btn) entry.btn->init(camera);
    }
    scale_to_screen(pivot_right_bottom_scaling);
}

void QopTopR::openNow() {
    object().set_active(true);
    _arr_vib_ui->openNow(nullptr);
    // Read before the tips are armed and the buttons redrawn, since both depend on these states.
    unlimit_state = hub()->unlimit_play_info.GetState();
    treasure_state = hub()->treasure_play_info.GetState();
    arm_tip(_tip1_unlimit_d_state, unlimit_state, TipOnce::TIP1_UNLIMIT_D);
    arm_tip(_tip1_treasure_d_state, treasure_state, TipOnce::TIP1_TREASURE_D);
    refreshUnlimitDungeonBtn();
    refreshTreasureDungeonBtn();
    refreshShopBtn_always_enable();
    refreshSkillBtn();
    refreshMailBoxBtn();
}

void QopTopR::closeNow(closeFunc closed) {
    // Stored before the panels start to close, so it is in place whenever hideNow() is called.
    _callback_func_vib_finished = std::move(closed);
    _arr_vib_ui->closeNow({this, &QopTopR::hideNow});
}

QopTopR::BTN_IDX QopTopR::run() {
    // The || stops at the first tip due, so at most one opens per frame and the other waits for a
    // later run(). Countdown and button releases are skipped in that frame.
    if (show_if_due(_tip1_unlimit_d_state, QvDef::unlimit_dungeon_icon, TipOnce::TIP1_UNLIMIT_D) ||
        show_if_due(_tip1_treasure_d_state, QvDef::treasure_dungeon_icon, TipOnce::TIP1_TREASURE_D)) {
        return BTN_IDX::UNKNOWN;
    }
    count_down(BTN_IDX::ENTER_UNLIMIT, unlimit_state, "OPENED_DUNGEON", {QvDef::unlimit_dungeon_icon, .01f});
    count_down(BTN_IDX::ENTER_TREASURE, treasure_state, "OPENED_TREASURE", {QvDef::treasure_dungeon_icon, .005f});
    for (const BTN_INFO& entry : btns) {
        if (entry.notice_icon) entry.notice_icon->run();
    }
    if (_blink_daily_gem) _blink_daily_gem->run();
    return released_button();
}

void QopTopR::count_down(BTN_IDX index, DungeonState& state, std::string_view opened_tag, const Icon& icon) {
    if (state != DungeonState::Disable) return;
    // One wait serves both dungeons, so their buttons show the same time.
    if (const float wait = BasePlayerInfo::getRemainTime(); wait > 0.f) {
        button(index).btn_text->text = QvDef::ConverToStringTime(wait);
        return;
    }
    // Leaving Disable makes the sound and the notice happen once, as the check at the top returns
    // from the next frame on.
    state = DungeonState::Enable;
    refresh_dungeon_button(index, state);
    play_sound(SoundFx::KIND::Get_add_time);
    pop_manager()->ShowNoticeLineNoBG(icon.sprite, icon.scale, localized(opened_tag));
}

QopTopR::BTN_IDX QopTopR::released_button() const {
    for (int i = 0; i < std::ssize(btns); ++i) {
        // The array position is the BTN_IDX value, so the lowest index wins if two are released
        // together. The daily gem lies outside the array and is checked last.
        if (btns[i].btn && btns[i].btn->isPoped()) return static_cast<BTN_IDX>(i);
    }
    return _daily_gem_btn && _daily_gem_btn->isPoped() ? BTN_IDX::DAILY_GEM : BTN_IDX::UNKNOWN;
}

Ref<Object> QopTopR::SearchButton(std::string_view name) const {
    // Covers only the buttons in btns; the daily gem is not among them.
    return find_button(btns | std::views::transform(&BTN_INFO::btn), name);
}

void QopTopR::refresh_dungeon_button(BTN_IDX index, DungeonState state) {
    const BTN_INFO& entry = button(index);
    show_active_look(entry.image_selector, state == DungeonState::Enable);
    // A wait may also have run out while another page was open.
    if (state != DungeonState::Disable) entry.btn_text->text.clear();
    // While the wait lasts, the text is left as it was until count_down() writes the time.
    set_shown(entry.btn_text, true);
}

void QopTopR::refreshUnlimitDungeonBtn() { refresh_dungeon_button(BTN_IDX::ENTER_UNLIMIT, unlimit_state); }

void QopTopR::refreshTreasureDungeonBtn() { refresh_dungeon_button(BTN_IDX::ENTER_TREASURE, treasure_state); }

void QopTopR::refreshShopBtn_always_enable() {
    BTN_INFO& shop = btns[to_int(BTN_IDX::SHOP)];
    // openNow() calls this on each opening, but the button is built only once.
    if (shop.btn) return;
    shop.btn = make_part(shop.template_active, shop.mother);
    shop.btn->init(role_camera(EnvInfo::UI));
}

void QopTopR::refreshSkillBtn() {
    const auto can_be_raised = [](Ref<VornSkill> skill) { return skill->IsOpenLevelUpButton(); };
    set_blinking(button(BTN_IDX::BUY_SKILL).notice_icon, std::ranges::any_of(hub()->skill_arrs, can_be_raised));
}

void QopTopR::refreshMailBoxBtn() {
    const BTN_INFO& mailbox = button(BTN_IDX::MAINBOX);
    const int unread = hub()->mailbox_manager->GetUnreadMail();
    set_blinking(mailbox.notice_icon, unread > 0);
    if (unread > 0) mailbox.btn_text->text = std::to_string(unread);
}

// The text on the button is the only source, so this is empty once the dungeon is open.
std::string QopTopR::getUnlimitTimeLeft() const { return button(BTN_IDX::ENTER_UNLIMIT).btn_text->text; }

std::string QopTopR::getTreasureTimeLeft() const { return button(BTN_IDX::ENTER_TREASURE).btn_text->text; }

void QopTopR::CreateDailyGem() {
    // Repeated calls are harmless to an existing button, and a menu without the template has no
    // daily gem.
    if (_daily_gem_btn || !template_daily_gem) return;
    _daily_gem_btn = make_part(template_daily_gem, pivot_daily_gem, {-.6f, -1.44f, 0.f});
    _daily_gem_btn->object().set_name("daily_gem");
    _daily_gem_btn->init(role_camera(EnvInfo::UI));
    _blink_daily_gem = _daily_gem_btn->object().get_in_children<BlinkEx>(Search::include_inactive);
    set_blinking(_blink_daily_gem, true);
}

void QopTopR::DestoryDailyGem() { discard(_daily_gem_btn); }

}  // namespace vorn
