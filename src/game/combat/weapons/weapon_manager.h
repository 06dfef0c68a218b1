#pragma once

#include "game/combat/bullets/bullet.h"
#include "game/prelude.h"

namespace vorn {

class Weapon;

/// Owns the weapon and bullet definitions and every live bullet. It outlives the scenes; its bullets do not.
class WeaponManager : public Component {
    COMPONENT(WeaponManager, Component)

    struct DamagedGunCh {
        float power = 0.f;
        Ref<GunCh> ai;
    };

    std::vector<Ref<Weapon>> weapon_def;
    std::vector<Ref<Bullet>> bullet_def;  // the index is the kind uid
    std::string bullet_layer_name;        // empty: the bullets keep their own layer
    Ref<Object> pivot_bullet;
    FIELDS(weapon_def, bullet_def, bullet_layer_name)

    static Ref<WeaponManager> Instance();
    static bool IsAlreadyExit() { return static_cast<bool>(Instance()); }

    void init();
    /// Readies the manager for a new scene.
    void DoResetAll();
    void clearAllBullet();

    Ref<Weapon> searchWeaponDef(std::string_view tag) const;
    Ref<Weapon> createWeapon(Ref<Weapon> definition) const;

    /// The handlers go to every bullet made from now on.
    void setCallbackBulletCrashedWith(Bullet::delegateCrashWith handler);
    void setCallbackBulletCrashedWithBD(Bullet::delegateCrashWithBD handler);
    void setCallbackBulletCrashedWithBox(Bullet::delegateCrashWithBox handler);

    Ref<Bullet> SearchBulletDefByTag(std::string_view tag) const;
    Ref<Bullet> SearchBulletDefByKindUID(int uid) const;
    Ref<Bullet> PickInactiveBullet(Ref<Bullet> definition) const;
    void ReturnInactiveBullet(Ref<Bullet> copy) const;
    /// A live copy, for the shooter to aim and start. Empty for an empty definition.
    Ref<Bullet> createAndInsertBullet(Ref<Bullet> definition);
    /// Takes over a copy that was made elsewhere.
    void InsertBulletInst(Ref<Bullet> copy);
    void insertToBulletInstGo(Ref<Bullet> copy) const;
    /// Oldest first.
    std::span<const Ref<Bullet>> live_bullets() const { return _bullet_list; }

    /// Moves every bullet by the raw frame time, reports its hits and removes the spent ones.
    void runBulletAll();

    /// Who of the other side a blast would reach, and how hard. It deals no damage.
    std::vector<DamagedGunCh> splashDamageToPeople(GunGo::HOSTILE side, Vec3 local_coord, float power,
                                                   float casualty_radius) const;

private:
    /// False once the bullet is spent.
    static bool fly(Bullet& bullet);

    Bullet::delegateCrashWith _callback_bulletcrashed_with;
    Bullet::delegateCrashWithBD _callback_bulletcrashed_with_bd;
    Bullet::delegateCrashWithBox _callback_bulletcrashed_with_box;
    std::vector<Ref<Bullet>> _bullet_list;
    int _bullet_layer = 0;
    bool _init_done = false;
};

}  // namespace vorn
