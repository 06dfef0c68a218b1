#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"

namespace vorn {

class FieldItem;

/// From [low, high); a list of one gives that number, an empty one 1.
int draw_quantity(const std::vector<int>& range);

/// A loot table. One defeat yields experience, then at most one picked entry, then any of the rolled entries.
class VornDropper : public Component {
    COMPONENT(VornDropper, Component)

    ENUM(KIND, Normal, Auto);
    ENUM(DROP_STEP, XP, ACCUM, EACH, Max);

    struct DROP_INFO {
        int dice = 0;  // per cent
        Ref<FieldItem> drop_item;
        std::vector<int> quantity{0, 0};  // [low, high); empty means 1
        int accumulate_dice = 0;
        FIELDS(dice, drop_item, quantity)
    };

    DROP_INFO drop_xp;
    std::vector<DROP_INFO> drop_info;       // one of these is picked
    std::vector<DROP_INFO> each_drop_info;  // each of these is rolled
    FIELDS(drop_xp, drop_info, each_drop_info)

    virtual KIND kind() const { return KIND::Normal; }
    /// What is added to a drawn quantity.
    virtual int getAlpha(VornItem::KIND /*item_kind*/, int /*quantity*/) const { return 0; }
    virtual int getAlphaXP(int /*quantity*/) const { return 0; }

    /// Call before each drop.
    void init();
    /// Both give a pick-up template and its quantity, or nothing when the drop is over.
    Ref<FieldItem> GetDropFirst(int& quantity);
    Ref<FieldItem> GetDropNext(int& quantity);

private:
    struct Drop {
        Ref<FieldItem> item;
        int quantity = 0;
    };

    Drop take_step();
    Drop roll_experience() const;
    Drop pick_one() const;
    Drop roll_next();
    Drop drop_of(const DROP_INFO& entry) const;

    int _total_dice = 0;
    DROP_STEP _cur_drop_step = DROP_STEP::XP;
    std::size_t _cur_each_idx = 0;
};

/// Gives more coins and experience with every ninth level. A generator tells it the level.
class AutoVornDropper : public VornDropper {
    COMPONENT(AutoVornDropper, VornDropper)

    KIND kind() const override { return KIND::Auto; }
    int getAlpha(VornItem::KIND item_kind, int quantity) const override;
    int getAlphaXP(int quantity) const override { return extra(quantity, .2f); }

    void SetTargetLevel(int level);

private:
    int extra(int quantity, float share_per_step) const;

    int _inner_target_level = -1;
};

}  // namespace vorn
