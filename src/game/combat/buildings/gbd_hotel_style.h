#pragma once

#include "game/characters/base/gun_ch_def.h"
#include "game/combat/buildings/gun_bd.h"
#include "game/prelude.h"

namespace vorn {

class GunCh;
class StageLevelInfo;
class Weapon;

/// A building that houses an armed person on each of its people pivots. They take their places when the building is
/// set up, and join the fight: they can be shot, and shoot back from where they stand.
class GBDHotelStyle : public GunBD {
    COMPONENT(GBDHotelStyle, GunBD)

    Ref<StageLevelInfo> stage_level_info;  // optional: the people's hit points and the power of their shots
    FIELDS(stage_level_info)

    bool isEnableTargetting() const override { return true; }
    void init(int uid, Ref<VoxelField> field) override;
    bool run(float tick) override;
    bool fireNow(int) override { return false; }

    void checkInPeople();

private:
    void on_update() override;
    void check_in(GBDPeoplePivot& pivot);
    static void runAI(GunCh& person);
    static void setPistol(GunCh& person, Ref<Weapon> definition);
    static void setBow(GunCh& person, Ref<Weapon> definition);
    /// Nothing when no weapon could be made.
    static std::optional<GUN_RESULT::WEAPON_INSTALL> arm(GunCh& person, Ref<Weapon> definition);
};

}  // namespace vorn
