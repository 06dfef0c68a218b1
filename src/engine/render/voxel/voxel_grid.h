#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/render/voxel/voxel_quad.h"

namespace engine {

struct VoxelMesh;

/// A dense block of voxels with a one-voxel rim, which shades and hides the block's faces but has none of its own.
class VoxelGrid {
public:
    explicit VoxelGrid(const VoxelBox& box);

    /// `point` must lie in the box or its rim.
    void set(const VoxelPoint& point, Voxel voxel) { voxels_[index_of(point)] = voxel; }

    /// The visible faces, merged greedily into rectangles of equal colour and occlusion.
    std::vector<VoxelQuad> mesh() const;
    /// The faces of `quads`, which lie in `box`, merged again in even light: fewer and larger rectangles. With
    /// `through_solid`, a rectangle may also reach over the places in its plane that a solid voxel lies in front of,
    /// where the solid's own faces hide it from every side: still fewer, for a model that nothing is seen through.
    static std::vector<VoxelQuad> unshaded(std::span<const VoxelQuad> quads, const VoxelBox& box,
                                           bool through_solid = false);

private:
    /// A face's voxel in the low half and its openness above; 0 where there is no face.
    using FaceKey = std::uint64_t;

    int index_of(const VoxelPoint& point) const {
        return (point[0] - box_.low[0] + 1) * strides_[0] + (point[1] - box_.low[1] + 1) * strides_[1] +
               (point[2] - box_.low[2] + 1) * strides_[2];
    }
    bool find_faces(int face, int depth, std::vector<FaceKey>& faces) const;
    /// A face may also cover the places of the layer marked hidden, which need none.
    void merge_faces(int face, int depth, std::vector<FaceKey>& faces, std::vector<VoxelQuad>& quads) const;
    unsigned openness_around(int index, int step_across, int step_along) const;

    VoxelBox box_;
    std::array<int, 3> strides_;
    std::vector<Voxel> voxels_;
};

/// The model on a grid `step` times as coarse, in even light, for a copy too small for its voxels to be told apart. A
/// coarse voxel is solid where at least a quarter of its voxels are, and takes the colour that most of their faces
/// show, or, deep inside, that of a solid neighbour; it glows where most of those faces do. Its box reaches up to a
/// whole number of coarse voxels, in the units of the model's own.
VoxelMesh coarser_mesh(const VoxelMesh& mesh, int step);

/// A repeatable pseudo-random number in [0, 1) for a point of the integer lattice.
inline float lattice_hash(int x, int y, int z = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                         static_cast<std::uint32_t>(z) * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>((bits ^ bits >> 16) & 0xffff) / 65536.f;
}

/// The voxel with its colour multiplied by `factor`.
inline Voxel shaded(Voxel voxel, float factor) {
    Voxel result = voxel & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        result |= static_cast<Voxel>(std::min(static_cast<float>(voxel >> shift & 0xff) * factor, 255.f)) << shift;
    }
    return result;
}

}  // namespace engine
