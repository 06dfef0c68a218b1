#pragma once

#include "game/combat/pickups/field_item.h"
#include "game/prelude.h"

namespace vorn {

class StageLevelInfo;

/// Ammunition or a key.
class SolidFieldItem : public SingleFieldItem {
    COMPONENT(SolidFieldItem, SingleFieldItem)

    int solid_quantity = 0;
    FIELDS(solid_quantity)

    void init() override;
    bool UserGotThis(Vec3 position, int amount) override;
    bool UserGotThis(Vec3 position) override { return UserGotThis(position, solid_quantity); }

private:
    void give_key() const;
};

/// A first-aid box.
class fSolidFieldItem : public SingleFieldItem {
    COMPONENT(fSolidFieldItem, SingleFieldItem)

    float f_solid_quantity = 0.f;
    Ref<StageLevelInfo> stage_level_info;  // optional: makes the quantity a share of that level's hit points
    FIELDS(f_solid_quantity, stage_level_info)

    using FieldItem::UserGotThis;
    bool UserGotThis(Vec3 position) override;
    float getHP_portion() const;
};

/// A crate of whatever ammunition suits the equipped weapon. It stays on the field when none does.
class AnyBulletFieldItem : public SingleFieldItem {
    COMPONENT(AnyBulletFieldItem, SingleFieldItem)

    struct AnyBulletInfo {
        Ref<SolidFieldItem> field_item;
        int quantity = 0;
        FIELDS(field_item, quantity)
    };

    std::vector<AnyBulletInfo> any_bullet_infoes;
    FIELDS(any_bullet_infoes)

    void init() override;
    using FieldItem::UserGotThis;
    bool UserGotThis(Vec3 position) override;

private:
    bool give_suitable(Vec3 position) const;
    bool give(VornItem::KIND kind, Vec3 position) const;
};

}  // namespace vorn
