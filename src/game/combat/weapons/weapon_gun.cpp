/*
 * Shows an optional muzzle flash for a set time and finds the point that shots leave from. init()
 * prepares the flash and switches it off.
 */
#include "game/combat/weapons/weapon_gun.h"

#include "game/effects/combat/gun_line_eff_inst.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(WeaponGun)
REGISTER_COMPONENT(GunPistol)
REGISTER_COMPONENT(GunBow)
REGISTER_COMPONENT(Frammenwerfer)

void WeaponGun::init() {
    initWeapon();
    if (!fire_effect) return;
    fire_effect->init();
    fire_effect->offNow();
}

void WeaponGun::startFireEffect() {
    if (fire_effect) startFireEffect(fire_effect->run_tick);
}

void WeaponGun::startFireEffect(float seconds) {
    if (!fire_effect) return;
    setFireEffect(true);
    fire_effect->startNow(seconds);
}

void WeaponGun::setFireEffect(bool shown) { set_shown(fire_effect, shown); }

// Searches the pivots that initWeapon() collected, so before init() it can only give the gun's own
// object.
Object& WeaponGun::nozzle() const {
    const Ref<WeaponPivot> marker = searchPivot(WeaponPivot::TYPE::GUN_FIRE_NOZZLE);
    return marker ? marker->object() : object();
}

}  // namespace vorn
