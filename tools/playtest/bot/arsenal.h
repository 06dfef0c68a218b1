#pragma once

#include "game/combat/items/vorn_weapon.h"

namespace playtest {

using namespace vorn;

/// Damage a second, reloads included, with an allowance for reach.
float worth_of(const VornWeapon& weapon);
/// How many magazines the player's ammunition fills.
float magazines_for(const VornWeapon& weapon);
/// The best of the carried weapons that have something to fire. Flames do nothing to zombies.
Ref<VornWeapon> weapon_to_fight_with();

}  // namespace playtest
