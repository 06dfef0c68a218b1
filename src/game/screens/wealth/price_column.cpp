/*
 * Lays out a price as a column of rects, keeping those it has made so that a later, shorter price
 * simply leaves the surplus hidden.
 */
#include "game/screens/wealth/price_column.h"

#include "game/combat/items/vorn_item.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/wealth/qop_price_rect_inst.h"

namespace vorn {

void PriceColumn::show(const std::vector<ItemNeed>& price, Ref<QopPriceRectInst> rect_template, Ref<Object> pivot) {
    hide();
    for (const ItemNeed& need : price) {
        // Reached only when every existing rect is in use. New ones go .4 higher each time, so the
        // third sits at .8.
        if (_price_active_num == std::ssize(_price_list)) {
            const float height = PRICE_HEIGHT * static_cast<float>(_price_active_num);
            _price_list.push_back(make_part(rect_template, pivot, {0.f, height, 0.f}));
        }
        _price_list[_price_active_num++]->Show(need.kind, need.quantity);
    }
}

void PriceColumn::hide() {
    for (const Ref<QopPriceRectInst> rect : _price_list) rect->Hide();
    _price_active_num = 0;
}

void PriceColumn::destroy_rects() {
    discard_all(_price_list);
    _price_active_num = 0;
}

void PriceColumn::update_icon_positions() {
    for (const Ref<QopPriceRectInst> rect : _price_list) rect->updateIconPos();
}

}  // namespace vorn
