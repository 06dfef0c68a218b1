#pragma once

#include <span>
#include <vector>

#include "engine/render/voxel/voxel_quad.h"

namespace engine {

/// The share of ambient light at the corners of a model's faces, as a block of texels that the drawing filters, so
/// that faces of one colour merge whatever the shade in their creases. Texel `t` holds three channels, one for each
/// axis: for the faces across axis `a`, the light of a corner at lattice point `origin + t` whose open side is the
/// layer of voxels `origin[a] + t[a]`. Filtered linearly within such a layer, it shades each voxel's face from the
/// light of its four corners.
struct CreaseLight {
    VoxelPoint origin{};
    VoxelPoint size{};
    std::vector<std::array<std::uint8_t, 3>> texels;  // x fastest, then y

    std::uint8_t at(int axis, const VoxelPoint& texel) const {
        return texels[(texel[2] * size[1] + texel[1]) * size[0] + texel[0]][axis];
    }
};

/// From the faces of a model that lies in `box`: the voxels behind its faces are all that its creases depend on.
CreaseLight crease_light(std::span<const VoxelQuad> quads, const VoxelBox& box);

}  // namespace engine
