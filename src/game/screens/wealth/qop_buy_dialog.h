#pragma once

#include "game/prelude.h"
#include "game/screens/wealth/price_column.h"
#include "game/ui/pops/qop_dialog.h"

namespace vorn {

struct ItemNeed;
class QopItemRect;
class QopPriceRectInst;
struct Qop_Pop_Result;
class VornItem;

/// The yes/no dialog with a price. Lay the price out after the texts and before opening.
class Qop_BuyDialog : public Qop_Dialog {
    COMPONENT(Qop_BuyDialog, Qop_Dialog)

    Ref<Object> pivot_price;
    Ref<QopPriceRectInst> price_rect_templates;
    Ref<QopItemRect> item_rect_template;
    FIELDS(pivot_price, price_rect_templates, item_rect_template)

    KIND pop_kind() const override { return KIND::BUY_DIALOG; }
    void callFinishAndReset(const Qop_Pop_Result* answer) override;
    void openNow(callbackClosed closed) override;
    void init(Ref<Camera> camera) override;
    void updateIconPos() override;

    void setPriceVertical(const std::vector<ItemNeed>& price);
    /// With the goods to the left of the price.
    void setPriceHorizontal(const std::vector<ItemNeed>& price, Ref<VornItem> item, int quantity);

private:
    void setNum(Ref<VornItem> item, int quantity);

    Vec3 org_pivot_price;
    bool _is_vertical = true;
    PriceColumn _prices;
    Ref<QopItemRect> _item_rect_inst;
};

}  // namespace vorn
