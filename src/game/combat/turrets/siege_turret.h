#pragma once

#include "game/combat/turrets/turret_bd.h"
#include "game/prelude.h"

namespace vorn {

class Bullet;
class ProjectorScaling;

/// A turret that picks a point, turns to it, warns of the shot and then sends a shell there.
class SiegeTurret : public TurretBD {
    COMPONENT(SiegeTurret, TurretBD)

    Ref<ProjectorScaling> target_range_template;  // the ring on the floor
    float aim_time = -1.f;                        // seconds of warning
    FIELDS(target_range_template, aim_time)

    void init(int uid, Ref<VoxelField> field) override;

    virtual void showTargetOnFloor() = 0;
    /// Picks the point of the next shot: by default the nearest opponent in range.
    virtual bool searchTarget();

protected:
    void fire_when_ready();
    /// A started shell at `muzzle`, still to be told where to land. Empty when the weapon has no bullet.
    Ref<Bullet> load_shell(Vec3 muzzle, Ref<GunGo> target);

private:
    Ref<GunGo> nearest_opponent();

    float _near_weapon_in_local = 0.f;
    float _far_weapon_in_local = 0.f;
};

}  // namespace vorn
