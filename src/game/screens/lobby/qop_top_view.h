#pragma once

#include "game/prelude.h"
#include "game/screens/common/menu_page.h"

namespace vorn {

class QopTopR;
class Qopinven;
class QopmyBuff;
class QopmySpecEx;
class ToolTip;
class ToolTipManager;

/// The lobby's main page.
class Qop_TopView : public MenuPage {
    COMPONENT(Qop_TopView, MenuPage)

    Ref<Object> pivot_tutorial;
    Ref<NoticeLine> template_tutorial_line;
    Ref<QopTopR> _ui_right;
    Ref<Qopinven> ui_inven;
    Ref<QopmySpecEx> ui_my_spec_ex;
    Ref<Object> pivot_left_bottom_scaling;
    Ref<JustBtn> start_btn;
    Ref<TextMesh> start_btn_tm;  // optional
    Ref<QopmyBuff> ui_my_buff;
    Ref<ToolTipManager> tooltip_manager;
    FIELDS(pivot_tutorial, template_tutorial_line, _ui_right, ui_inven, ui_my_spec_ex, pivot_left_bottom_scaling,
           start_btn, start_btn_tm, ui_my_buff, tooltip_manager)

    static void showShortFloating(const std::string& text);
    static void deleteShortFloating(const std::string& text);

    TYPE view_type() const override { return TYPE::TOP; }
    /// Asks whether to quit.
    void runBackKey() override;
    void closeNow(callbackClosed closed) override;
    void call_N_hideNow() override;
    Ref<Object> SearchButton(const std::string& name, int sub_page) override;

    /// Whether a lesson's line is shown.
    bool openTutorial();
    bool isNecessaryTutorialScene() const;
    void refreshStartBtn();
    void goToGame();
    void CheckDailyGem();
    /// Keeps at most one advice mail for each topic in the mailbox.
    void CheckToSendMailOrNot();
    /// Shows the most urgent advice as a tooltip instead.
    void refresh_advice_tooltip();

private:
    void set_up() override;
    void refresh_on_open() override;
    void run_opening() override { _act = ACT::OPENED; }
    void runOpened() override;
    void run_cards() override;

    void show_player();
    void go_to_page(TYPE page);
    void enter_dungeon(bool is_unlimited);
    void take_daily_gem();

    bool _hide_player_when_close = true;
    Ref<NormalPlane> _quarn_icon;
    Ref<ToolTip> _inst_tool_tip;
};

}  // namespace vorn
