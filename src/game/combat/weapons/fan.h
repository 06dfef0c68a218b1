#pragma once

#include "game/prelude.h"

namespace vorn {

/// The direction of one of `count` projectiles that share out `angle` degrees around `forward`.
inline Vec3 fan_direction(Vec3 forward, float angle, int count, int index) {
    const float from_middle = static_cast<float>(index) - static_cast<float>(count - 1) / 2.f;
    return normalized(angle_axis(angle / static_cast<float>(count) * from_middle, axis::up) * forward);
}

}  // namespace vorn
