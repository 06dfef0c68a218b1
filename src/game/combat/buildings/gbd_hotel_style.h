#pragma once

#include "game/characters/base/gun_ch_def.h"
#include "game/combat/buildings/gun_bd.h"
#include "game/prelude.h"

namespace vorn {

class GunCh;
class Weapon;

/// A building that houses an armed person on each of its people pivots.
class GBDHotelStyle : public GunBD {
    COMPONENT(GBDHotelStyle, GunBD)

    bool isEnableTargetting() const override { return true; }
    bool run(float tick) override;
    bool fireNow(int) override { return false; }

    void checkInPeople();

private:
    void check_in(GBDPeoplePivot& pivot);
    static void runAI(GunCh& person);
    static void setPistol(GunCh& person, Ref<Weapon> definition);
    static void setBow(GunCh& person, Ref<Weapon> definition);
    /// Nothing when no weapon could be made.
    static std::optional<GUN_RESULT::WEAPON_INSTALL> arm(GunCh& person, Ref<Weapon> definition);
};

}  // namespace vorn
