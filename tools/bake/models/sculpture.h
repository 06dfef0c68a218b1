#pragma once

#include <unordered_map>

#include "engine/render/voxel/voxel_grid.h"

namespace bake {

using engine::Voxel;
using engine::VoxelBox;
using engine::VoxelPoint;

/// The voxels of a model while its script adds, cuts and paints them.
class Sculpture {
public:
    /// An empty voxel cuts.
    void set(const VoxelPoint& point, Voxel voxel);
    /// Changes the voxel only where there is one.
    void paint(const VoxelPoint& point, Voxel voxel);
    void stamp(const Sculpture& other, const VoxelPoint& offset);

    /// Replaces every voxel by `change(point, voxel)`.
    template <class Change>
    void transform(Change change) {
        for (auto& [point, voxel] : voxels_) voxel = change(point, voxel);
        std::erase_if(voxels_, [](const auto& entry) { return entry.second == 0; });
    }

    bool empty() const { return voxels_.empty(); }
    VoxelBox box() const;
    std::vector<engine::VoxelQuad> mesh() const;

private:
    struct PointHash {
        std::size_t operator()(const VoxelPoint& point) const { return (point[2] * 1021 + point[1]) * 1019 + point[0]; }
    };
    std::unordered_map<VoxelPoint, Voxel, PointHash> voxels_;
};

}  // namespace bake
