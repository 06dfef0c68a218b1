/*
 * Sets up the head-up display, runs its frames and shares the touches out between its buttons and
 * sticks. An opened frame first redraws the panels and the foes' bars, then looks for a change of
 * page, then asks the buttons and last the sticks. The late update follows with the placing of
 * lines, notices and labels, each step relying on those before it. Opening and closing the page
 * also lift and set the game's pause.
 */
#include "game/screens/hud/qop_stage_view.h"

#include "engine/render/camera.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/effects/labels/damage_effect.h"
#include "game/effects/labels/damage_effect_ex.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/hub/game_control.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/hud/bullet_cards.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/weapon_cards.h"
#include "game/screens/panels/buff_rows.h"
#include "game/ui/bars/prog_bar.h"
#include "game/ui/motion/warning_screen.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"

namespace vorn {
namespace {
// From the screen's edges to the sticks, at the reference ratio.
constexpr float STANDARD_default_horizon = 3.f;
constexpr float STANDARD_default_vertical = 3.f;
constexpr int no_finger = -1;
}  // namespace

REGISTER_COMPONENT(Qop_StageView)

void Qop_StageView::set_up() {
    const Ref<Camera> camera = role_camera(EnvInfo::UI);
    top_ui->init(camera);
    ui_stage_right->init(camera);
    autoDefaultPadTab();
    left_pad->init(camera);
    right_pad->init(camera);
    // This pool is filled at once, while those for hurts and misses are filled when first shown.
    _damage_effect.fill(damage_effect_template, dammage_num, labels_pivot());
    set_shown(enemy_bar, false);
    set_shown(named_enemy_bar, false);
    hurt_screen->Init();
}

// This just works the distances out. The sticks receive them in `refresh_on_open`, so a call while
// the page is open does not move them by itself.
void Qop_StageView::autoDefaultPadTab() {
    _horizon_tab_pad =
        EtcUtil::getNewScale_UI(QvDef::STANDARD_Ratio_w, QvDef::STANDARD_Ratio_h, STANDARD_default_horizon);
    _vertical_tab_pad =
        EtcUtil::getNewScale_UI(QvDef::STANDARD_Ratio_w, QvDef::STANDARD_Ratio_h, STANDARD_default_vertical);
}

void Qop_StageView::refresh_on_open() {
    top_ui->openNow();
    ui_my_buff->openNow();
    ui_stage_right->openNow();
    left_pad->ChangeTab(_horizon_tab_pad, _vertical_tab_pad);
    right_pad->ChangeTab(_horizon_tab_pad, _vertical_tab_pad);
}

void Qop_StageView::run_opening() {
    _act = ACT::OPENED;
    GameControl::pause_in_game = false;
    ui_stage_right->resetAll();
}

void Qop_StageView::closeNow(callbackClosed closed) {
    begin_closing(std::move(closed));
    GameControl::pause_in_game = true;
    ui_my_buff->closeNow(nullptr);
    // The page is hidden by the right-hand panel's callback. The buffs get none, so that the
    // closing ends once.
    ui_stage_right->closeNow({this, &Qop_StageView::call_N_hideNow});
}

// After the labels have grown and risen for this frame.
void Qop_StageView::on_late_update() {
    // The order matters. The parent's scale comes first, as the labels are measured with it. The
    // lesson's line is let down before it is fitted between the sticks, because its height decides
    // which sticks it is level with. The labels come last, since they give way to the places where
    // the lines and notices have ended up.
    labels_pivot();
    keep_lesson_line_under_weapon_bar();
    keep_lesson_line_between_sticks();
    keep_lesson_line_off_its_target();
    keep_notices_over_the_pointer();
    keep_labels_clear();
}

void Qop_StageView::runBackKey() { open_toolbox(TYPE::OPTION); }

void Qop_StageView::runOpened() {
    top_ui->Run();
    ui_my_buff->Run(Time::delta());
    ui_stage_right->refresh(hub()->equipped_weapon_item());
    // Measured after the buffs have run, as their row counts towards the floor. With neither the
    // hero's bar nor the buffs shown it is infinite, and so holds no bar down.
    const float ceiling = top_panel_floor();
    _enemy.place(enemy_bar, ceiling, &ui_stage_right->object());
    _named_enemy.place(named_enemy_bar, ceiling, &ui_stage_right->object());

    // The panels above still run for a dead hero, but no input is read, and a raised
    // `Show_Costume_Page` stays raised.
    if (hub()->player_inst->is_die()) return;
    if (std::exchange(Show_Costume_Page, false)) return change_page(TYPE::COSTUME);
    if (WInput::IsBackKey()) return runBackKey();

    // The buttons go before the sticks, so that the right stick knows which finger to leave out
    // and one touch does not work both. Without a held button it is given -1.
    right_pad->ExcludeThisInput(run_buttons());
    if (_right_pad_enable) right_pad->run();
    if (_left_pad_enable) left_pad->run();
}

// The buttons form a chain: while a finger holds one, those after it are deaf.
int Qop_StageView::run_buttons() {
    int finger = no_finger;
    // If finger 2 holds the reload button, `finger` becomes 2, and the bullet cards and the pause
    // button then drop their own fingers without being asked. The order of the calls below is thus
    // the order of precedence.
    const auto is_pressed = [&finger](Ref<JustBtn> button) {
        if (finger == no_finger) return button->CheckInputAll_firstpush(finger);
        button->ResetFingerUID();
        return false;
    };

    if (is_pressed(ui_stage_right->change_weapon_card)) open_toolbox(TYPE::WEAPON_STAGE);
    if (is_pressed(ui_stage_right->reload_button)) hub()->TryToReloadNow();
    const Ref<SelectBulletCard> bullets = ui_stage_right->equipped_card->select_bullet_ui;
    if (finger != no_finger) {
        bullets->ResetFingerUID_all();
    } else if (const Ref<BulletCard> card = bullets->IsAnyBulletCardClicked(finger)) {
        select_bullet(card->bullet_item());
    }
    if (is_pressed(top_ui->pause_btn)) open_toolbox(TYPE::OPTION);
    return finger;
}

void Qop_StageView::select_bullet(Ref<VornBullet> bullet) {
    // An empty kind brings up a notice but does not end the call: the change is still tried.
    if (bullet->DoYouHaveNothing()) {
        pop_manager()->ShowNoticeLine(bullet->thumb_sprite_name(), .003f,
                                      compose(QvDef::ZERO_BULLET, bullet->item_name()));
    }
    if (hub()->tryToChangeCurrentBulletItemInfo(bullet)) {
        // Saved under the weapon's kind, and only once the change has been accepted, so a refused
        // choice is never remembered.
        hub()->player_select_info.saveDiskBullet(ui_stage_right->equipped_card->weapon_item()->wk_kind, bullet->kind);
    } else {
        pop_manager()->ShowNoticeLine(QvDef::UNKNOWN_ERROR);
    }
}

Ref<Object> Qop_StageView::SearchButton(std::string_view name, int) {
    for (const Ref<VornNewPad> pad : {left_pad, right_pad}) {
        // A stick is found by its object's name, but its base image is returned, not the stick
        // itself.
        if (pad->object().name() == name) return pad->base_img;
    }
    const std::array<Ref<JustBtn>, 3> buttons{ui_stage_right->change_weapon_card, ui_stage_right->reload_button,
                                              ui_stage_right->equipped_card};
    return find_button(buttons, name);
}

void Qop_StageView::enable_pads(bool enabled) { _left_pad_enable = _right_pad_enable = enabled; }

void Qop_StageView::BlockAllButtons() {
    enable_pads(false);
    // `runOpened` no longer runs a disabled stick, so a finger already on it has to be let go
    // here.
    left_pad->releasePad();
    right_pad->releasePad();
    Super::BlockAllButtons();
}

// Foes may come while both sticks are free, so the pause stays to hand.
void Qop_StageView::BlockOtherButtonsWithoutPads() {
    enable_pads(true);
    // The base's version is called by name, because this class's own would disable the sticks
    // again.
    Super::BlockAllButtons();
    // The base has just blocked the pause button with the others, so it is both taken off the list
    // and given its collider back.
    std::erase(_block_buttons, top_ui->pause_btn);
    top_ui->pause_btn->SetBoxCollider(true);
}

// Both sticks come back, whichever of them was disabled before.
void Qop_StageView::RevertOtherButtons() {
    enable_pads(true);
    Super::RevertOtherButtons();
}

void Qop_StageView::ui_inven_closed() { set_shown(ui_stage_right->change_weapon_card, true); }

}  // namespace vorn
