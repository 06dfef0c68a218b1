/*
 * Adds a price, and optionally the goods, to the yes/no dialog. One of the two layout methods must
 * run before `openNow`, which reads the number of rows to place a vertical price. Closing hides
 * the rects for reuse.
 */
#include "game/screens/wealth/qop_buy_dialog.h"

#include "engine/render/camera.h"
#include "game/combat/items/vorn_item.h"
#include "game/foundation/platform/env_info.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/screens/wealth/qop_rects.h"
#include "game/ui/pops/qop_pop.h"

namespace vorn {
namespace {
constexpr float tab_between_price_n_item = 2.f;
constexpr int rows_of_a_tall_price = 3;
}  // namespace

REGISTER_COMPONENT(Qop_BuyDialog)

void Qop_BuyDialog::init(Ref<Camera> camera) {
    Super::init(camera);
    // Kept because both layouts and `openNow` move the pivot.
    org_pivot_price = pivot_price->local_position();
}

void Qop_BuyDialog::setPriceVertical(const std::vector<ItemNeed>& price) {
    _is_vertical = true;
    pivot_price->set_local_position(org_pivot_price);
    _prices.show(price, price_rect_templates, pivot_price);
}

void Qop_BuyDialog::setPriceHorizontal(const std::vector<ItemNeed>& price, Ref<VornItem> item, int quantity) {
    _is_vertical = false;
    // The price moves 1 to the right and the goods sit 2 left of it, so the pair straddles the
    // original position.
    pivot_price->set_local_position(org_pivot_price + axis::right * (tab_between_price_n_item / 2.f));
    _prices.show(price, price_rect_templates, pivot_price);
    setNum(item, quantity);
}

void Qop_BuyDialog::setNum(Ref<VornItem> item, int quantity) {
    if (!_item_rect_inst) {
        _item_rect_inst = make_part(item_rect_template, pivot_price, axis::left * tab_between_price_n_item);
    }
    _item_rect_inst->Show(role_camera(EnvInfo::POP), item, quantity);
}

void Qop_BuyDialog::openNow(callbackClosed closed) {
    if (_is_vertical) {
        // Rows stack upwards, so three or more need a lower start: with three, the pivot is at
        // -1.1 and the top row at -.3.
        const bool is_tall = _prices.shown_count() >= rows_of_a_tall_price;
        pivot_price->set_local_position({0.f, is_tall ? -1.1f : -.5f, -.1f});
        ok_btn->object().set_local_position({0.f, is_tall ? -2.1f : -1.7f, -.01f});
    }
    Super::openNow(std::move(closed));
}

void Qop_BuyDialog::callFinishAndReset(const Qop_Pop_Result* answer) {
    _prices.hide();
    // Otherwise the goods would still show beside the next vertical price.
    if (_item_rect_inst) _item_rect_inst->Hide();
    Super::callFinishAndReset(answer);
}

void Qop_BuyDialog::updateIconPos() {
    Super::updateIconPos();
    if (_item_rect_inst) _item_rect_inst->updateIconPos();
    _prices.update_icon_positions();
}

}  // namespace vorn
