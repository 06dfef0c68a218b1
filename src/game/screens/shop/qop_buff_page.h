/*
 * Declares a card that shows one buff with its price and remaining time, and the page that owns a
 * row of such cards. The page fills the row in `set_up` and renews the times whenever it opens.
 */
#pragma once

#include "game/combat/progression/vorn_buff.h"
#include "game/prelude.h"
#include "game/screens/common/menu_page.h"
#include "game/screens/wealth/price_column.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class QopPriceRectInst;

/// A buff on sale, with the time that it still runs.
class QopBuffCard : public JustBtn {
    COMPONENT(QopBuffCard, JustBtn)

    Ref<TextMesh> title_text;
    Ref<TextMesh> tm_info;
    Ref<TextMesh> tm_remain;
    Ref<Object> pivot_icon;
    Ref<Object> pivot_need;
    Ref<QopPriceRectInst> price_rect_templates;
    FIELDS(title_text, tm_info, tm_remain, pivot_icon, pivot_need, price_rect_templates)

    Ref<VornBuff> buff() const { return _buff; }
    void initCard(int camera_role, VornBuff::KIND kind);
    void refreshNow();
    void setTitle(const std::string& title);
    std::string getTitle() const;
    void setRemainTime(const std::string& time);
    // Neither `refreshNow` nor the page's `refreshAll` brings the price back after this;
    // `initCard` does.
    void destroyPrice() { _prices.destroy_rects(); }

private:
    // Set by `initCard`, which must run before `refreshNow`, since that dereferences it.
    Ref<VornBuff> _buff;
    Ref<NormalPlane> _icon;
    PriceColumn _prices;
};

/// Sells buff time, and gives some of a random buff for an advert.
class Qop_BuffPage : public MenuPage {
    COMPONENT(Qop_BuffPage, MenuPage)

    static constexpr float horizontal_tab = 2.f;

    Ref<QopBuffCard> template_buff_card;
    // One card is made for each entry, in this order.
    std::array<VornBuff::KIND, 4> buf_kind_order{};
    Ref<JustBtn> random_btn;
    Ref<TextMesh> tm_random_btn;
    FIELDS(template_buff_card, buf_kind_order, random_btn, tm_random_btn)

    TYPE view_type() const override { return TYPE::BUFF; }
    void refreshAll();

private:
    void set_up() override;
    void refresh_on_open() override { refreshAll(); }
    bool is_input_clear() const override;
    void run_cards() override;

    void tryBuff(Ref<QopBuffCard> card);
    void give_random_buff();

    // Filled once by `set_up`, and searched by buff when a random one is granted.
    std::vector<Ref<QopBuffCard>> _arr_card;
};

}  // namespace vorn
