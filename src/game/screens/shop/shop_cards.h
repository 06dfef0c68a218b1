#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"
#include "game/screens/wealth/price_column.h"
#include "game/services/saves/paid_days.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

struct ItemNeed;
class NormalPlane;
class QopPriceRectInst;

/// An offer of the gem shop, with its picture.
class ShopCard : public JustBtn {
    COMPONENT(ShopCard, JustBtn)

    SpriteName sprite_name;
    FIELDS(sprite_name)

protected:
    void set_up(int camera_role, float icon_scale);

private:
    Ref<NormalPlane> _cur_np;
};

/// An offer to turn gems into other wealth.
class ExchangeCard : public ShopCard {
    COMPONENT(ExchangeCard, ShopCard)

    Ref<Object> pivot_need;
    Ref<QopPriceRectInst> price_rect_templates;
    FIELDS(pivot_need, price_rect_templates)

    virtual int GetNeedGem() const = 0;
    virtual std::string GetQuestion() const = 0;
    std::vector<ItemNeed> GetCost() const;
    void destroyPrice() { _prices.destroy_rects(); }

protected:
    void show_rate(Ref<QopPriceRectInst> earn_template, VornItem::KIND wealth, int amount);

private:
    Ref<QopPriceRectInst> _earn_rect;
    PriceColumn _prices;
};

class QopCoinCard : public ExchangeCard {
    COMPONENT(QopCoinCard, ExchangeCard)

    static constexpr int PAY_GEM = 1;
    static constexpr int GEM_TO_COIN = 400;

    Ref<QopPriceRectInst> coin_info_templates;
    FIELDS(coin_info_templates)

    void initCard(int camera_role);
    int GetNeedGem() const override { return PAY_GEM; }
    int GetEarnCoin() const { return GEM_TO_COIN; }
    std::string GetQuestion() const override;
};

/// Experience for gems, once in a UTC day, at a rate that grows with the hit-point skill.
class QopXPCard : public ExchangeCard {
    COMPONENT(QopXPCard, ExchangeCard)

    ENUM(State, Enable, Disable);

    static constexpr const char* TAG_INFO = "ExchangeXP";
    /// The days on which the trade paid, beside the last one's time.
    static constexpr const char* TAG_PAID_DAYS = "ExchangeXP_days";

    Ref<TextMesh> tm_alpha;  // the wait
    Ref<QopPriceRectInst> xp_info_templates;
    FIELDS(tm_alpha, xp_info_templates)

    void initCard(int camera_role);
    int GetNeedGem() const override { return PAY_GEM_BY_LEVEL; }
    int GetEarnXP() const { return GEM_TO_XP_BY_LEVEL; }
    std::string GetQuestion() const override;
    /// Works the rate out again and shows it.
    void createPrice();

    /// Seconds to the next exchange; the exchanges are kept after their day.
    float getRemainTime();
    State GetState(float& seconds);
    void saveDiskTime();
    void deleteDisk();
    void showRemainTime_pop(const std::string& time, Callback<void()> closed = {});
    void showRemainTime_pop(float seconds, Callback<void()> closed = {});

private:
    void calculate();

    int PAY_GEM_BY_LEVEL = 1;
    int GEM_TO_XP_BY_LEVEL = 1000;
    double _exchange_one_day = 0.;  // Unix milliseconds of the last exchange; 0 for none
    PaidDays _paid_days{TAG_PAID_DAYS};
};

/// The daily gem for an advert.
class QopGemCard : public ShopCard {
    COMPONENT(QopGemCard, ShopCard)

    Ref<TextMesh> tm_alpha;  // the wait
    Ref<TextMesh> tm_remove_ad;
    Ref<TextMesh> tm_price;
    FIELDS(tm_alpha, tm_remove_ad, tm_price)

    void initCard(int camera_role);
};

}  // namespace vorn
