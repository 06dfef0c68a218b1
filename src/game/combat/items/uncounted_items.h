#pragma once

#include "game/combat/items/vorn_item.h"

namespace vorn {

/// An item whose record refuses to be counted: the stage, or the list of worn costumes, knows who has it.
class UncountedItem : public VornItem {
    COMPONENT(UncountedItem, VornItem)

    void increase_n_save_Quantity(int) override { refuse_change(); }
    void decrease_n_save_Quantity(int) override { refuse_change(); }

private:
    void refuse_change() const;
};

class VornHPkit : public UncountedItem {
    COMPONENT(VornHPkit, UncountedItem)

    TYPE item_type() const override { return TYPE::HP_KIT; }
};

class VornKey : public UncountedItem {
    COMPONENT(VornKey, UncountedItem)

    TYPE item_type() const override { return TYPE::CLEAR_KEY; }
};

class VornNumCard : public UncountedItem {
    COMPONENT(VornNumCard, UncountedItem)

    TYPE item_type() const override { return TYPE::NUM_CARD; }
};

}  // namespace vorn
