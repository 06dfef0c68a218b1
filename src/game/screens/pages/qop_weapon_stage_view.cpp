/*
 * Wraps the weapon panel as a page, handing opening, input and closing to ui_inven. The page
 * counts as opened once the panel has arrived, and call_N_hideNow runs as the panel's closing
 * callback.
 */
#include "game/screens/pages/qop_weapon_stage_view.h"

#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/panels/weapon_rows.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

REGISTER_COMPONENT(Qop_WeaponStageView)

void Qop_WeaponStageView::set_up() {
    back_btn->init(role_camera(EnvInfo::UI));
    ui_inven->init();
    scale_to_screen(pivot_ui_scaling);
}

void Qop_WeaponStageView::refresh_on_open() { ui_inven->openNow(); }

void Qop_WeaponStageView::run_opening() {
    if (ui_inven->has_arrived()) _act = ACT::OPENED;
}

void Qop_WeaponStageView::runOpened() {
    const QopInvenStage::ClickState click = ui_inven->Run();
    // The panel handles input first, and going back is looked at only when it reports None, so one
    // tap cannot do both. Any other click result keeps the page open.
    if (click == QopInvenStage::ClickState::Clicked) {
        runBackKey();
    } else if (click == QopInvenStage::ClickState::None && (back_btn->CheckInputAll() || WInput::IsBackKey())) {
        play_sound(SoundFx::KIND::Toolbox_close);
        runBackKey();
    }
}

void Qop_WeaponStageView::runBackKey() { change_page(TYPE::STAGE); }

void Qop_WeaponStageView::closeNow(callbackClosed closed) {
    // The page takes its own callback before the panel starts to close, so it is in place when the
    // panel reports back.
    begin_closing(std::move(closed));
    ui_inven->closeNow({this, &Qop_WeaponStageView::call_N_hideNow});
}

bool Qop_WeaponStageView::IsShowHandPoint() { return ui_inven->has_arrived(); }

Ref<Object> Qop_WeaponStageView::SearchButton(std::string_view name, int) { return ui_inven->SearchButton(name); }

}  // namespace vorn
