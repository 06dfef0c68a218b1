/*
 * Declares the gem shop page, whose cards come from the scene's fields and whose two flags carry
 * the state of each wait from one `run_cards` call to the next.
 */
#pragma once

#include "game/prelude.h"
#include "game/screens/common/menu_page.h"

namespace vorn {

class QopCoinCard;
class QopGemCard;
class QopXPCard;

/// The gem shop.
class Qop_ShopPage : public MenuPage {
    COMPONENT(Qop_ShopPage, MenuPage)

    static constexpr float horizontal_tab = 2.f;

    Ref<Object> pivot_scaling;
    Ref<TextMesh> tm_title;
    Ref<QopCoinCard> coin_card;                 // optional
    Ref<QopXPCard> xp_card;                     // optional
    std::vector<Ref<QopGemCard>> arr_gem_card;  // the first shows the daily wait
    FIELDS(pivot_scaling, tm_title, coin_card, xp_card, arr_gem_card)

    TYPE view_type() const override { return TYPE::SHOP; }
    void runBackKey() override;

private:
    void set_up() override;
    void refresh_on_open() override;
    void run_cards() override;

    void ask_for_xp();
    void exchange_for_coins();
    void exchange_for_xp();

    bool _was_gift_waiting = false;
    // Also decides in `ask_for_xp` whether a press opens the exchange question or the notice with
    // the time left.
    bool _was_xp_waiting = false;
};

}  // namespace vorn
