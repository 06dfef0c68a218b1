#pragma once

#include <mutex>
#include <span>

#include "engine/scene/fields.h"

namespace engine {

struct VoxelMesh;

/// Triangles that never change: to alter a run-time mesh, build another.
class Mesh {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
    };

    /// A baked model; "quad", one unit wide in the xy plane and facing -z; or "cube", white and one unit wide.
    static Asset<Mesh> find(std::string_view name);
    /// Front faces are clockwise; v = 0 is the texture's bottom.
    static Asset<Mesh> build(std::span<const Vec3> positions, std::span<const Vec2> uvs,
                             std::span<const int> triangles);

    const Bounds& bounds() const { return bounds_; }
    /// Null for a mesh of triangles.
    const VoxelMesh* voxels() const { return voxels_.get(); }
    /// A model's faces in even light, in fewer triangles, made when first asked for; null for a mesh of triangles.
    const VoxelMesh* unshaded_voxels() const;
    /// Three to a triangle; none for a model.
    std::span<const Corner> corners() const { return corners_; }

private:
    Bounds bounds_;
    std::shared_ptr<const VoxelMesh> voxels_;
    mutable std::shared_ptr<const VoxelMesh> unshaded_;
    mutable std::once_flag unshaded_once_;
    std::vector<Corner> corners_;
};

}  // namespace engine
