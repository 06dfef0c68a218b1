#include "game/combat/weapons/just_shot_info.h"

#include "game/combat/bullets/bullet.h"

namespace vorn {

REGISTER_COMPONENT(JustShotInfo)

Vec3 JustShotInfo::GetForwardByAngle(Vec3 world_forward, int idx_in_total) const {
    const auto count = static_cast<float>(num_in_one_bullet);
    const float from_middle = static_cast<float>(idx_in_total) - (count - 1.f) / 2.f;
    return normalized(angle_axis(angle / count * from_middle, axis::up) * world_forward);
}

}  // namespace vorn
