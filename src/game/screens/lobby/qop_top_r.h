/*
 * Declares the lobby menu, whose buttons sit in an array indexed by BTN_IDX and whose dungeon
 * states are read directly by the page and its advice. A caller runs init() once, openNow() on
 * each opening and then run() per frame, acting on the index it returns.
 */
#pragma once

#include "game/combat/progression/dungeon_access.h"
#include "game/prelude.h"
#include "game/screens/common/sliding_panel.h"
#include "game/screens/lobby/tip_once.h"

namespace vorn {

class BlinkEx;
struct Icon;
class JustBtn;
class UIImageSelector;
class vibArrayUI;

/// The lobby's menu: pages, the two dungeons with their shared wait, and the daily gem.
class QopTopR : public SlidingPanel {
    COMPONENT(QopTopR, SlidingPanel)

    ENUM(BTN_IDX, UNKNOWN = -1, MAINBOX, BUY_SKILL, BUY_WEAPON, ENTER_UNLIMIT, ENTER_TREASURE, SHOP, DAILY_GEM);

    struct BTN_INFO {
        Ref<JustBtn> btn;
        Ref<TextMesh> btn_text;
        Ref<UIImageSelector> image_selector;
        Ref<JustBtn> template_active;  // with `mother`, in place of `btn`
        Ref<Object> mother;
        Ref<BlinkEx> notice_icon;
        FIELDS(btn, btn_text, image_selector, template_active, mother, notice_icon)
    };

    Ref<Object> pivot_right_bottom_scaling;
    std::array<BTN_INFO, 6> btns;  // by BTN_IDX
    Ref<JustBtn> template_daily_gem;
    Ref<Object> pivot_daily_gem;
    Ref<vibArrayUI> _arr_vib_ui;
    FIELDS(pivot_right_bottom_scaling, btns, template_daily_gem, pivot_daily_gem, _arr_vib_ui)

    DungeonState unlimit_state = DungeonState::Lock;
    // Both states stay Lock until openNow() reads the hub. After that, run() can turn Disable into
    // Enable by itself when the wait ends.
    DungeonState treasure_state = DungeonState::Lock;

    void init(Ref<Camera> camera);
    void openNow();
    void closeNow(closeFunc closed) override;
    /// The button released in this frame.
    BTN_IDX run();
    Ref<Object> SearchButton(std::string_view name) const;

    void refreshUnlimitDungeonBtn();
    void refreshTreasureDungeonBtn();
    void refreshShopBtn_always_enable();
    void refreshSkillBtn();
    void refreshMailBoxBtn();
    std::string getUnlimitTimeLeft() const;
    std::string getTreasureTimeLeft() const;
    void CreateDailyGem();
    void DestoryDailyGem();

private:
    // Valid for 0 (MAINBOX) to 5 (SHOP). UNKNOWN and DAILY_GEM have no entry, and at() throws for
    // them.
    const BTN_INFO& button(BTN_IDX index) const { return btns.at(to_int(index)); }
    void refresh_dungeon_button(BTN_IDX index, DungeonState state);
    // Takes the state by reference because it opens the dungeon when the wait is over.
    void count_down(BTN_IDX index, DungeonState& state, std::string_view opened_tag, const Icon& icon);
    BTN_IDX released_button() const;

    TipOnce::State _tip1_unlimit_d_state = TipOnce::State::Unknown;
    TipOnce::State _tip1_treasure_d_state = TipOnce::State::Unknown;
    // Empty until CreateDailyGem(), which uses this to avoid a second button.
    Ref<JustBtn> _daily_gem_btn;
    Ref<BlinkEx> _blink_daily_gem;
};

}  // namespace vorn
