/*
 * Declares the page that hosts the weapon panel of a stage and overrides the page hooks so that it
 * opens, runs and closes together with that panel.
 */
#pragma once

#include "game/prelude.h"
#include "game/screens/common/screen_page.h"

namespace vorn {

class JustBtn;
class QopInvenStage;

/// Lets the player take another weapon in the middle of a stage.
class Qop_WeaponStageView : public ScreenPage {
    COMPONENT(Qop_WeaponStageView, ScreenPage)

    Ref<Object> pivot_ui_scaling;
    Ref<JustBtn> back_btn;
    Ref<QopInvenStage> ui_inven;
    FIELDS(pivot_ui_scaling, back_btn, ui_inven)

    TYPE view_type() const override { return TYPE::WEAPON_STAGE; }
    void runBackKey() override;
    bool IsShowHandPoint() override;
    void closeNow(callbackClosed closed) override;
    // The search is handed to the panel by name alone; sub_page has no effect.
    Ref<Object> SearchButton(std::string_view name, int sub_page) override;

private:
    void set_up() override;
    void refresh_on_open() override;
    void run_opening() override;
    void runOpened() override;
};

}  // namespace vorn
