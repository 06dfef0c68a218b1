#pragma once

#include "game/prelude.h"
#include "game/screens/common/menu_page.h"

namespace vorn {

class JustBtn;

/// A button of the two pages below, which tell them apart by their place in the list.
struct CaptionedButton {
    Ref<JustBtn> btn;
    Ref<TextMesh> btn_text;
    FIELDS(btn, btn_text)
};

/// Takes the lobby's place while the player lies dead.
class Qop_TopDungeonView : public MenuPage {
    COMPONENT(Qop_TopDungeonView, MenuPage)

    static constexpr int REVIVAL = 0;

    std::array<CaptionedButton, 1> btns;
    Ref<Object> player_tombstone_template;  // optional
    FIELDS(btns, player_tombstone_template)

    TYPE view_type() const override { return TYPE::TOP_DUNGEON; }
    void runBackKey() override { tryRevival(); }
    void call_N_hideNow() override;

    /// With too many death penalties running it leads to the death page instead.
    void tryRevival();
    void showInfoTomb();

private:
    void set_up() override;
    void refresh_on_open() override;
    void run_opening() override { _act = ACT::OPENED; }
    void run_cards() override;

    Ref<Object> _inst_tomb;
};

/// The two ways out of too many death penalties: an advert, or their price.
class Qop_TopDeathView : public MenuPage {
    COMPONENT(Qop_TopDeathView, MenuPage)

    static constexpr int AD_ONE_MORE = 0;
    static constexpr int DELETE_DEATH_INFO = 1;
    static constexpr int BACK = 2;

    std::array<CaptionedButton, 3> btns;
    Ref<TextMesh> tm_title;
    FIELDS(btns, tm_title)

    float remain_time = 0.f;  // seconds that the penalties still run

    TYPE view_type() const override { return TYPE::TOP_DEATH; }
    void runBackKey() override;

    void tryAD_getOutHere();
    void tryDelete_death();

private:
    void set_up() override;
    void run_opening() override { _act = ACT::OPENED; }
    void runOpened() override;
    void run_cards() override;
    void pay_for_revival();
    void revivalNow();
};

}  // namespace vorn
