#pragma once

#include "game/combat/weapons/weapon.h"
#include "game/prelude.h"

namespace vorn {

class Bullet;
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
    Ref<Bullet> bullet_templates;  // what it fires, for a holder that has no bullets of its own
    FIELDS(fire_effect, mirror_nozzle, bullet_templates)

    void init() override;
    void fireEffect() override { startFireEffect(); }
    /// Where its shots leave: the muzzle's marker, or the gun itself.
    Object& nozzle() const;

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
