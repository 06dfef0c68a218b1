/*
 * Picks the weapons for sale out of the hub's item table and sorts out pistol families by their
 * kind.
 */
#include "game/screens/common/weapon_catalogue.h"

#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/common/screen_context.h"

namespace vorn {

std::vector<Ref<VornWeapon>> shop_weapons() {
    std::vector<Ref<VornWeapon>> weapons;
    for (const Ref<VornItem> item : hub()->item_infos) {
        const Ref<VornWeapon> weapon = item.as<VornWeapon>();
        // The cast gives an empty reference for items that are no weapons, so it is tested first.
        // An apply level of 0 still counts; only negative ones are left out.
        if (weapon && !weapon->is_just_field() && weapon->GetApplyLevel() >= 0) weapons.push_back(weapon);
    }
    return weapons;
}

bool is_handgun(VornWeapon::WK_KIND family) {
    return family == VornWeapon::WK_KIND::WK_STD_PISTOL || family == VornWeapon::WK_KIND::WK_PISTOL;
}

}  // namespace vorn
