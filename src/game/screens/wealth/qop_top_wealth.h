#pragma once

#include "game/prelude.h"

namespace vorn {

class JustBtn;
class QopPriceRectInst_count;

/// The coin, gem and experience counters at the top of a lobby page, with the advert and options buttons.
class QopTopWealth : public Component {
    COMPONENT(QopTopWealth, Component)

    ENUM(BTN_DEF, UNKNOWN = -1, COIN, GEM, OPTION, XP);

    struct BTN_INFO {
        BTN_DEF def = BTN_DEF::UNKNOWN;
        Ref<JustBtn> btn;
        FIELDS(def, btn)
    };

    // Shared by the bars of all pages, so that a count carries over from one page to the next.
    static inline int Last_show_coin = 0;
    static inline int Last_show_gem = 0;
    static inline int Last_show_xp = 0;

    Ref<QopPriceRectInst_count> coin_pannel;
    Ref<QopPriceRectInst_count> gem_pannel;
    Ref<QopPriceRectInst_count> xp_pannel;  // optional
    std::vector<BTN_INFO> btns;
    FIELDS(coin_pannel, gem_pannel, xp_pannel, btns)

    void init(Ref<Camera> camera);
    void openNow();
    void closeNow();
    /// Whether one of its buttons took a tap.
    bool run();
    Ref<Object> SearchButton(std::string_view name) const;

private:
    void clicked(BTN_DEF button);
    void pay_advert_reward();
    void refresh_current_page();

    bool _init_flag = false;
};

}  // namespace vorn
