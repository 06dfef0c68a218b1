#pragma once

#include "game/prelude.h"

namespace vorn {

// Measures on the ground plane, which ignore the height.

inline float ground_distance(Vec3 a, Vec3 b) { return glm::length(flattened(b - a)); }

/// Of unit length; zero for points above one another.
inline Vec3 ground_direction(Vec3 from, Vec3 to) { return normalized(flattened(to - from)); }

inline bool within_square(Vec3 a, Vec3 b, float half_size) {
    return std::abs(a.x - b.x) <= half_size && std::abs(a.z - b.z) <= half_size;
}

inline bool within_circle(Vec3 a, Vec3 b, float radius) {
    return within_square(a, b, radius) && ground_distance(a, b) <= radius;
}

/// One frame's move of a bullet or a dashing enemy.
class GroundSweep {
public:
    GroundSweep(Vec3 from, Vec3 to) : from(from), to(to), length(ground_distance(from, to)) {}

    /// So long that a target of that radius could lie between its ends.
    bool is_long_for(float radius) const { return length > 2.f * radius; }
    /// Where the move comes within `radius` of a target: at its end or, for a long one, at its nearest point.
    std::optional<Vec3> hit(Vec3 target, float radius) const;

    Vec3 from;
    Vec3 to;
    float length;
};

}  // namespace vorn
