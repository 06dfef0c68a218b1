#pragma once

#include "game/combat/items/vorn_weapon.h"
#include "game/prelude.h"

namespace vorn {

/// The weapons that can be bought and kept, in the order of the item table.
std::vector<Ref<VornWeapon>> shop_weapons();
/// The two pistol families, whose pictures are smaller than the others.
bool is_handgun(VornWeapon::WK_KIND family);

}  // namespace vorn
