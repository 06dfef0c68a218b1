/*
 * Sets up a stage's map and answers which cells of a footprint a building may use.
 * SetCurrentFieldNow publishes the field and starts initInfo, which works in a fixed order:
 * transform, camera, grid, painted tile blocks, way points and finally their connections.
 */
#include "game/stage/map/voxel_field.h"

#include "game/foundation/platform/env_info.h"

namespace vorn {

REGISTER_COMPONENT(VoxelField)

namespace {

template <class Fits>
VoxelField::FootprintFit test_footprint(const GMap& map, Vec3i size, const GTile& corner, Fits fits) {
    VoxelField::FootprintFit answers(std::max(size.x, 0));
    for (int dx = 0; dx < size.x; ++dx) {
        for (int dz = 0; dz < size.z; ++dz) {
            const int x = corner.x_idx + dx, z = corner.z_idx + dz;
            // The bounds test comes first, so an id is looked up only for cells inside the grid.
            // Cells outside it still get an answer, false, which keeps each row size.z long.
            answers[dx].push_back(map.contains(x, z) && fits(map.getMapRepresentId(x, 0, z)));
        }
    }
    return answers;
}

}  // namespace

void VoxelField::initInfo(Ref<Camera> camera) {
    if (set_info.is_use_set) {
        object().set_local_position(set_info.set_coord);
        object().set_local_scale(set_info.set_scale);
        object().set_local_euler(set_info.set_rot);
    }
    initCam(camera);
    init(map_grid_count.x, map_grid_count.y, map_grid_count.z);
    for (const Ref<GMapTileBlock> block : tile_blocks) setTileBlockToMap(block);
    makeWayPoint();
    setWayPointConnectByMap();
}

VoxelField::FootprintFit VoxelField::tryOnFlying(Vec3i size, int /*uid*/, const GTile& corner) const {
    return test_footprint(*this, size, corner, [](int) { return true; });
}

VoxelField::FootprintFit VoxelField::tryOnInstall(Vec3i size, int uid, const GTile& corner) const {
    // Accepting its own id lets a building be tried on a place that overlaps the cells it already
    // holds.
    return test_footprint(*this, size, corner, [uid](int id) { return id == EMPTY || id == uid; });
}

void VoxelFieldManager::SetCurrentFieldNow(Ref<VoxelField> field) {
    // Set before the build, so code that asks for the current field during initInfo gets the new
    // one. A null field just clears it.
    _cur_field = field;
    if (field) field->initInfo(EnvInfo::Instance()->GetCamera(EnvInfo::MAIN));
}

}  // namespace vorn
