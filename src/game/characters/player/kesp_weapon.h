#pragma once

#include "game/characters/player/kesp_parts.h"

namespace vorn {

/// The model of a weapon in the player's hand.
class KespWeapon : public KespParts {
    COMPONENT(KespWeapon, KespParts)

    ENUM(WEAPON_TYPE, UNKNOWN = -1, PISTOL, ASSULT_RIFLE, SHOT_GUN, MACHINE_GUN, FLAME_THROWER, ROCKET);
    /// How it is held.
    ENUM(ANI_TYPE, NO_ASSIGN = -1, PISTOL, ASSULT_RIFLE, SMG, SHOT_GUN, MACHINE_GUN, MINI_MG, FLAME_THROWER, ROCKET,
         LEVER_RIFLE);
    using callbackShot = Callback<void(int weapon_uid, Ref<KespWeapon> weapon)>;

    callbackShot callback_shot_func;
    int weapon_uid = -1;
    WEAPON_TYPE weapon_type = WEAPON_TYPE::UNKNOWN;
    ANI_TYPE ani_type = ANI_TYPE::NO_ASSIGN;
    std::string weapon_tag;
    Ref<Object> bullet_casing;  // optional
    Ref<Object> casing_start_coord;
    Ref<Object> muzzle;  // optional: where the rig's muzzle effects go, since barrels differ in length
    FIELDS(weapon_uid, ani_type, weapon_tag, bullet_casing, casing_start_coord, muzzle)

    /// Its casings are drawn in `layer`.
    void initWeapon(int layer);
    virtual void shotNow() { generateCasing(); }
    virtual void reloadMagzine() {}

protected:
    virtual WEAPON_TYPE own_type() const = 0;
    void generateCasing();
};

class KespWeaponPistol : public KespWeapon {
    COMPONENT(KespWeaponPistol, KespWeapon)

    WEAPON_TYPE own_type() const override { return WEAPON_TYPE::PISTOL; }
};

class KespWeaponAssultRifle : public KespWeapon {
    COMPONENT(KespWeaponAssultRifle, KespWeapon)

    WEAPON_TYPE own_type() const override { return WEAPON_TYPE::ASSULT_RIFLE; }
    void shotNow() override;
};

class KespWeaponShotgun : public KespWeapon {
    COMPONENT(KespWeaponShotgun, KespWeapon)

    WEAPON_TYPE own_type() const override { return WEAPON_TYPE::SHOT_GUN; }
};

class KespWeaponMG : public KespWeapon {
    COMPONENT(KespWeaponMG, KespWeapon)

    WEAPON_TYPE own_type() const override { return WEAPON_TYPE::MACHINE_GUN; }
};

class KespWeaponFlameThrower : public KespWeapon {
    COMPONENT(KespWeaponFlameThrower, KespWeapon)

    WEAPON_TYPE own_type() const override { return WEAPON_TYPE::FLAME_THROWER; }
    void shotNow() override {}
};

class KespWeaponRocket : public KespWeapon {
    COMPONENT(KespWeaponRocket, KespWeapon)

    WEAPON_TYPE own_type() const override { return WEAPON_TYPE::ROCKET; }
    void shotNow() override {}
};

/// The table of weapon models.
class KespWeponManager : public Component {
    COMPONENT(KespWeponManager, Component)

    std::vector<Ref<KespWeapon>> weapon_infos;
    FIELDS(weapon_infos)

    /// Numbers the models and trims their tags.
    void init();
    /// Empty when there is no such model.
    Ref<KespWeapon> searchWeaponInfo(std::string_view tag) const;
    Ref<KespWeapon> searchWeaponInfo(int weapon_uid) const;
};

}  // namespace vorn
