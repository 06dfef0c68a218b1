#pragma once

#include "game/prelude.h"
#include "game/screens/common/screen_page.h"

namespace vorn {

class JustBtn;
class QopTopWealth;

/// A page with a wealth bar and a back button, either of which may be absent.
class MenuPage : public ScreenPage {
    COMPONENT(MenuPage, ScreenPage)

    Ref<QopTopWealth> ui_top_wealth;
    Ref<JustBtn> back_btn;
    FIELDS(ui_top_wealth, back_btn)

    void init() override;
    void openNow() override;
    /// Returns to the main page of wherever the player is.
    void runBackKey() override;
    void closeNow(callbackClosed closed) override;
    void BlockAllButtons() override;
    void RevertOtherButtons() override;

protected:
    /// The wealth bar, then the way back, then `run_cards`: the first that takes the input ends the frame.
    void runOpened() override;
    virtual void run_cards() {}

    // Each answers whether it took this frame's input.
    bool run_wealth_bar();
    bool run_back();

private:
    std::vector<Ref<JustBtn>> _top_block_buttons;
};

}  // namespace vorn
