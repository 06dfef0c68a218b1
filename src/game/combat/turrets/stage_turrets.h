#pragma once

#include "game/combat/turrets/gbd_gun_tower.h"
#include "game/combat/turrets/gdb_captapult.h"
#include "game/prelude.h"

namespace vorn {

/// Makes a siege turret a foe of the player: it shells free ground near them, and a ring shows where.
template <class Turret>
class Bombarding : public Turret {
public:
    float splash_damage_range = 1.f;
    float random_target_range = 1.f;  // the largest miss along x and along z

    void init(int uid, Ref<VoxelField> field) override;
    void goDie(int die_type, float run_tick, int callback_code) override;
    bool searchTarget() override;
    void showTargetOnFloor() override;

    static bool IsFieldEmpty(Vec3 world_point);

protected:
    /// Gives a shell its powers. False for no shell.
    bool charge(Ref<Bullet> shell);

    Ref<ProjectorScaling> _inst_target_range;  // until the shell takes it over

private:
    void on_update() override { this->run_unless_paused(); }
    void showTargetRangeEff(float range, Vec3 world_point);
    void destroyTargetRangeEff();
};

extern template class Bombarding<GBDGunTower>;
extern template class Bombarding<GDBCaptapult>;

class VornCannonTower : public Bombarding<GBDGunTower> {
    COMPONENT(VornCannonTower, GBDGunTower)
    FIELDS(splash_damage_range, random_target_range)

    bool fireGunTower() override;
    void check_content(ContentCheck& check) const override;
};

class VornCaptapult : public Bombarding<GDBCaptapult> {
    COMPONENT(VornCaptapult, GDBCaptapult)
    FIELDS(splash_damage_range, random_target_range)

    bool fireCatapult() override { return charge(throw_stone(_main_target, _inst_target_range)); }
};

}  // namespace vorn
