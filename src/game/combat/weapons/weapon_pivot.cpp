/*
 * Stores a muzzle's local y as its height when it starts.
 */
#include "game/combat/weapons/weapon_pivot.h"

namespace vorn {

REGISTER_COMPONENT(WeaponPivot)
REGISTER_COMPONENT(GunFireNozzle)

void GunFireNozzle::on_start() { h = object().local_position().y; }

}  // namespace vorn
