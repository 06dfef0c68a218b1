#pragma once

#include "game/combat/items/vorn_item.h"
#include "game/prelude.h"
#include "game/stage/tutorials/tutorial.h"

namespace vorn {

class PointTo3D;

/// Pick up enough of an item. The runner counts, and ends the lesson.
class VornItemTutorial : public Tutorial {
    COMPONENT(VornItemTutorial, Tutorial)

    VornItem::KIND success_item_kind = VornItem::KIND::UNKNOWN;
    int quantity = 1;
    FIELDS(success_item_kind, quantity)

    STYLE style() const override { return STYLE::Item; }

private:
    void startNextStep() override;
    bool runToCheckClear() override { return false; }
};

/// Starts when an item is picked up, and points at the first door until the mission is won.
class VornTriggerTutorial : public Tutorial {
    COMPONENT(VornTriggerTutorial, Tutorial)

    VornItem::KIND need_item_kind = VornItem::KIND::UNKNOWN;
    Ref<PointTo3D> dir_arrow_template;  // without one, any tap ends the lesson
    FIELDS(need_item_kind, dir_arrow_template)

    bool IsNeedTrigger() const override { return true; }

private:
    void startNextStep() override;
    bool runToCheckClear() override;
    void DestroyTimer() override;
    Routine pointAtDoor();

    Ref<PointTo3D> _inst_arrow;
};

}  // namespace vorn
