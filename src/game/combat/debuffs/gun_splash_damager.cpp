/*
 * Surveys the ground layer of the current voxel field around a point and returns the distance to
 * each occupied cell.
 */
#include "game/combat/debuffs/gun_splash_damager.h"

#include "game/ai/ground.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(GunSplashDamager)

std::vector<float> GunSplashDamager::run(Vec3 local_coord) const {
    if (!to_building) return {};

    const VoxelField& field = *VoxelFieldManager::cur_field();
    const auto cell_at = [&](float offset) {
        // One offset shifts both axes, so two calls give opposite corners. Clamping keeps them
        // inside the grid.
        const Vec3i cell = field.getIndexByLocalXZCoord(local_coord.x + offset, 0.f, local_coord.z + offset);
        return glm::clamp(cell, Vec3i(0), field.map_grid_count - 1);
    };
    const Vec3i low = cell_at(-casualty_raduis);
    const Vec3i high = cell_at(casualty_raduis);

    std::vector<float> distances;
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.z; z <= high.z; ++z) {
            if (field.getMapRepresentId(x, 0, z) < 0) continue;
            // Not trimmed to a circle: at radius 1 a corner lies about 1.41 away.
            distances.push_back(ground_distance(field.mapLocalCoord(x, 0, z), local_coord));
        }
    }
    return distances;
}

}  // namespace vorn
