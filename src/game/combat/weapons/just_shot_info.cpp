/*
 * Spreads a shot through fan_direction(): with an angle of 30 and three bullets, they turn by -10,
 * 0 and 10 degrees.
 */
#include "game/combat/weapons/just_shot_info.h"

#include "game/combat/bullets/bullet.h"
#include "game/combat/weapons/fan.h"

namespace vorn {

REGISTER_COMPONENT(JustShotInfo)

Vec3 JustShotInfo::GetForwardByAngle(Vec3 world_forward, int idx_in_total) const {
    return fan_direction(world_forward, angle, num_in_one_bullet, idx_in_total);
}

}  // namespace vorn
