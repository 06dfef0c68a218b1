#pragma once

#include "game/combat/weapons/weapon.h"
#include "game/prelude.h"

namespace vorn {

class GunLineEffInst;

/// A held weapon that shoots, with an optional muzzle flash.
class WeaponGun : public Weapon {
    COMPONENT(WeaponGun, Weapon)

    /// A second muzzle.
    struct MirrorNozzle {
        Ref<Object> go;
        Ref<WeaponPivot> pivots;
        FIELDS(go, pivots)
    };

    Ref<GunLineEffInst> fire_effect;
    std::vector<MirrorNozzle> mirror_nozzle;
    FIELDS(fire_effect, mirror_nozzle)

    void init() override;
    void fireEffect() override { startFireEffect(); }

    void startFireEffect();
    void startFireEffect(float seconds);
    void setFireEffect(bool shown);
};

class GunPistol : public WeaponGun {
    COMPONENT(GunPistol, WeaponGun)
};

class GunBow : public WeaponGun {
    COMPONENT(GunBow, WeaponGun)
};

class Frammenwerfer : public WeaponGun {
    COMPONENT(Frammenwerfer, WeaponGun)
};

}  // namespace vorn
