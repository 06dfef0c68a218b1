/*
 * Registers the pivot component, which carries data and no behaviour.
 */
#include "game/combat/buildings/gbd_people_pivot.h"

#include "game/characters/base/gun_ch.h"
#include "game/combat/weapons/weapon.h"

namespace vorn {

REGISTER_COMPONENT(GBDPeoplePivot)

}  // namespace vorn
