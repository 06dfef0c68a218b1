#pragma once

#include "game/combat/progression/dungeon_access.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/prelude.h"
#include "game/screens/common/menu_page.h"

namespace vorn {

class JustBtn;
class NormalPlane;
class NoticeLine;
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
    Ref<Object> SearchButton(std::string_view name, int sub_page) override;

    /// Whether a lesson's line is shown.
    bool openTutorial();
    bool isNecessaryTutorialScene() const;
    /// Nothing to hide: the lesson line goes by itself.
    void hideTutorial() {}
    void refreshStartBtn();
    void goToGame();
    void CheckDailyGem();
    /// Keeps at most one advice mail for each topic in the mailbox.
    void CheckToSendMailOrNot();
    /// Shows the most urgent advice as a tooltip instead.
    void refresh_advice_tooltip();

private:
    struct Dungeon {
        DungeonState state;
        std::string_view name_tag;
        int needed_stage;  // counted from 0
        std::string wait;
        VornTop::State run;
    };

    void set_up() override;
    void refresh_on_open() override;
    void run_opening() override { _act = ACT::OPENED; }
    void runOpened() override;
    void run_cards() override;

    void show_player();
    void start_run(VornTop::State run);
    void enter_dungeon(const Dungeon& dungeon);

    bool _hide_player_when_close = true;
    Ref<NormalPlane> _quarn_icon;
    Ref<ToolTip> _inst_tool_tip;
};

}  // namespace vorn
