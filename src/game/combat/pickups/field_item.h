#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"

namespace vorn {

/// Something that lies on the stage until the player walks over it. The base class is a coin, a gem or experience.
class FieldItem : public Component {
    COMPONENT(FieldItem, Component)

    /// A drop of n is one pick-up of n when Normal, and n pick-ups when Always_One.
    ENUM(TYPE, Normal, Always_One);

    VornItem::KIND item_kind = VornItem::KIND::UNKNOWN;
    int quantity = 0;
    float check_r = .25f;            // half the width of the square in which it is picked up
    Ref<FieldItem> quarn_mode_item;  // what is dropped in its place in the second pass

    virtual TYPE GetFieldItemType() const { return TYPE::Normal; }
    virtual void init();
    /// Both answer true when the pick-up is used up; the runner then credits coins and experience and destroys it.
    virtual bool UserGotThis(Vec3 position, int amount);
    virtual bool UserGotThis(Vec3 position);

    Ref<VornItem> item_info() const { return _item_info; }

protected:
    static void showGotTextEff(const VornItem& item, Vec3 position, const std::string& text);
    static void give_bullets(VornItem& bullets, int amount, Vec3 position);
    /// UNKNOWN for a kind that the item table lacks.
    VornItem::TYPE item_type() const;
    /// Logs a pick-up that gives nothing. It answers true, so that the runner clears it away.
    bool give_nothing(const std::string& amount) const;

    Ref<VornItem> _item_info;
    FIELDS(item_kind, _item_info, quantity, check_r, quarn_mode_item)
};

/// A pick-up that stands for one thing, whatever the size of the drop.
class SingleFieldItem : public FieldItem {
    COMPONENT(SingleFieldItem, FieldItem)

    TYPE GetFieldItemType() const override { return TYPE::Always_One; }
};

}  // namespace vorn
