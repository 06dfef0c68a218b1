/*
 * Keeps a model as a sparse map from points to filled voxels, and copies it into a grid of its
 * bounding box when a mesh is wanted.
 */
#include "bake/models/sculpture.h"

namespace bake {

void Sculpture::set(const VoxelPoint& point, Voxel voxel) {
    if (voxel) {
        voxels_[point] = voxel;
    } else {
        voxels_.erase(point);
    }
}

void Sculpture::paint(const VoxelPoint& point, Voxel voxel) {
    if (voxels_.contains(point)) set(point, voxel);
}

// The map holds filled voxels only, so a stamp adds or overwrites and does not cut.
void Sculpture::stamp(const Sculpture& other, const VoxelPoint& offset) {
    for (const auto& [point, voxel] : other.voxels_) {
        set({point[0] + offset[0], point[1] + offset[1], point[2] + offset[2]}, voxel);
    }
}

VoxelBox Sculpture::box() const {
    if (empty()) return {};
    VoxelBox box{voxels_.begin()->first, voxels_.begin()->first};
    for (const auto& [point, voxel] : voxels_) {
        for (int axis = 0; axis < 3; ++axis) {
            box.low[axis] = std::min(box.low[axis], point[axis]);
            // The high corner lies one past the last voxel: a single voxel at 4 gives low 4, high
            // 5.
            box.high[axis] = std::max(box.high[axis], point[axis] + 1);
        }
    }
    return box;
}

std::vector<engine::VoxelQuad> Sculpture::mesh() const {
    engine::VoxelGrid grid(box());
    for (const auto& [point, voxel] : voxels_) grid.set(point, voxel);
    return grid.mesh();
}

}  // namespace bake
