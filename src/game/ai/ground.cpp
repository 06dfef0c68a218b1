/*
 * Finds where a move meets a round target, testing only the end of a short move but the whole
 * segment of a long one.
 */
#include "game/ai/ground.h"

#include "game/foundation/util/math_util.h"

namespace vorn {

std::optional<Vec3> GroundSweep::hit(Vec3 target, float radius) const {
    if (!is_long_for(radius)) return within_circle(to, target, radius) ? std::optional(to) : std::nullopt;
    // Cheap rejection first: a touching target lies within length / 2 + radius of the middle,
    // which is less than length for a long move.
    if (!within_square((from + to) / 2.f, target, length)) return std::nullopt;

    Vec3 nearest;
    if (MathUtil::getDistancePointLine(nearest, flattened(target), flattened(from), flattened(to)) > radius) {
        return std::nullopt;
    }
    return Vec3(nearest.x, to.y, nearest.z);
}

}  // namespace vorn
