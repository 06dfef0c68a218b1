/*
 * Describes a page whose buttons are data: an entry joins a kind with its widgets, and the kind
 * alone picks the member function a tap will call. The handlers share one signature so that they
 * can be stored in the entries, and they receive the entry because one function may serve several
 * kinds. The refresh functions work in the other direction, from stored values to widgets.
 */
#pragma once

#include "game/prelude.h"
#include "game/screens/common/menu_page.h"

namespace vorn {

class JustBtn;
class SeekBar;
class UIImageSelector;

/// Settings and service entries. Each value lives with its owner; the page only shows and flips it.
class Qop_OptionPage : public MenuPage {
    COMPONENT(Qop_OptionPage, MenuPage)

    ENUM(Kind, Unknown = -1, Back, Stage_Out, TOGGLE_Shadow, TOGGLE_BGM, TOGGLE_SoundFx, gotoCloud,
         gamecenter_login = 7, show_leaderboard, show_achievement, delete_stored_data, TOGGLE_NOTICE = 12,
         Quality_0 = 20, Quality_1, Quality_2, Quality_3, TOGGLE_AIM = 29);

    // clicked_func is left out of FIELDS because set_up derives it from the kind.
    struct ButtonInfo {
        using clicked_this_btn = void (Qop_OptionPage::*)(const ButtonInfo&);

        Kind kind = Kind::Unknown;
        Ref<JustBtn> btn;
        Ref<UIImageSelector> img_selector;
        // When empty, the label is hidden.
        TextTag text_tag;
        Ref<TextMesh> btn_text;  // optional
        FIELDS(kind, btn, img_selector, text_tag, btn_text)

        clicked_this_btn clicked_func = nullptr;
    };

    Ref<TextMesh> tm_graphic_title;
    Ref<TextMesh> tm_control_title;  // optional, like the bars
    // If two entries share a kind, searchButton finds only the first.
    std::vector<ButtonInfo> button_infoes;
    Ref<SeekBar> h_tab_pad, v_tab_pad;
    Ref<SeekBar> auto_target_min, auto_target_perfect;
    // Compared with the current level's name to decide whether ToggleShadow steps down or up.
    std::string default_shadow_Level_name = "Medium";
    FIELDS(tm_graphic_title, tm_control_title, button_infoes, h_tab_pad, v_tab_pad, auto_target_min,
           auto_target_perfect, default_shadow_Level_name)

    TYPE view_type() const override { return TYPE::OPTION; }
    void runBackKey() override;

    /// Null when the page has no such button.
    const ButtonInfo* searchButton(Kind kind) const;
    void ToggleShadow(const ButtonInfo& button);

private:
    static ButtonInfo::clicked_this_btn handler_of(Kind kind);

    void set_up() override;
    void refresh_on_open() override;
    void run_cards() override;

    void gotoBack(const ButtonInfo& button);
    void stageOut(const ButtonInfo& button);
    void ToggleBGM(const ButtonInfo& button);
    void ToggleSoundFx(const ButtonInfo& button);
    void ToggleNotice(const ButtonInfo& button);
    void ToggleAim(const ButtonInfo& button);
    void ChangeQuality(const ButtonInfo& button);
    void gotoCloud(const ButtonInfo& button);
    void loginGameCenter(const ButtonInfo& button);
    void showLeaderboard(const ButtonInfo& button);
    void showAchievement(const ButtonInfo& button);
    // Also called by the login timeout, with false.
    void result_connect_gamecenter(bool is_connected);

    void show_button(Kind kind, bool shown);
    void refresh_toggles();
    void refreshQualtiy();
    void refreshPadSetting();
    void refreshAutoTarget();
    void refreshGameCenter();
    void refreshCloudMenu();
    // Does nothing unless both bars exist and a stage is running.
    void applyAutoTarget();
};

}  // namespace vorn
