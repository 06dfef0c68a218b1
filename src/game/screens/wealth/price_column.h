#pragma once

#include "game/prelude.h"

namespace vorn {

struct ItemNeed;
class QopPriceRectInst;

/// The entries of a price, stacked upwards from a pivot. The rects are made on demand and reused.
class PriceColumn {
public:
    static constexpr float PRICE_HEIGHT = .4f;

    void show(const std::vector<ItemNeed>& price, Ref<QopPriceRectInst> rect_template, Ref<Object> pivot);
    void hide();
    void destroy_rects();
    void update_icon_positions();
    int shown_count() const { return _price_active_num; }

private:
    std::vector<Ref<QopPriceRectInst>> _price_list;
    int _price_active_num = 0;
};

}  // namespace vorn
