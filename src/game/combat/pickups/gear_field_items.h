#pragma once

#include "game/combat/pickups/field_item.h"
#include "game/prelude.h"

namespace vorn {

class VornWeapon;

/// A weapon, with some ammunition.
class WeaponFieldItem : public SingleFieldItem {
    COMPONENT(WeaponFieldItem, SingleFieldItem)

    struct BulletInfo {
        VornItem::KIND bullet_item_kind = VornItem::KIND::UNKNOWN;
        int quantity = 0;
        FIELDS(bullet_item_kind, quantity)
    };

    std::vector<BulletInfo> bullet_infoes;
    FIELDS(bullet_infoes)

    using FieldItem::UserGotThis;
    bool UserGotThis(Vec3 position) override;

private:
    void give_ammunition(Vec3 position) const;
    static void give_weapon(Ref<VornWeapon> weapon);
};

/// A costume. Its item record is set in the template: costumes are not in the item table.
class CostumeFieldItem : public SingleFieldItem {
    COMPONENT(CostumeFieldItem, SingleFieldItem)

    void init() override;
    using FieldItem::UserGotThis;
    bool UserGotThis(Vec3 position) override;
};

}  // namespace vorn
