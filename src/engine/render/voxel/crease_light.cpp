/*
 * Works out how much ambient light reaches the corners of a model's faces, in two passes over a
 * block one voxel larger than the box on each side. The first marks the voxels directly behind the
 * quads as solid. The second looks, for each lattice point and axis, at the four voxels of one
 * layer that meet there and turns their pattern into a light byte. Both passes index through
 * `index_of`, so the solid flags and the texels share one order.
 */
#include "engine/render/voxel/crease_light.h"

#include <bit>

namespace engine {

CreaseLight crease_light(std::span<const VoxelQuad> quads, const VoxelBox& box) {
    CreaseLight light;
    for (int axis = 0; axis < 3; ++axis) {
        // The open side of a face on the box's low boundary is the layer at `low - 1`, and on the
        // high one the layer at `high`; a box from 0 to 4 gives origin -1 and size 6.
        light.origin[axis] = box.low[axis] - 1;
        light.size[axis] = box.size(axis) + 2;
    }
    const auto index_of = [&](const VoxelPoint& point) {
        return ((point[2] - light.origin[2]) * light.size[1] + point[1] - light.origin[1]) * light.size[0] + point[0] -
               light.origin[0];
    };
    const VoxelBox with_rim{light.origin, {box.high[0] + 1, box.high[1] + 1, box.high[2] + 1}};

    // Every voxel that can darken a corner lies beside an open one, and so behind a face.
    std::vector<bool> solid(static_cast<std::size_t>(light.size[0]) * light.size[1] * light.size[2]);
    for (const VoxelQuad& quad : quads) {
        const int axis = quad.axis(), across = (axis + 1) % 3, along = (axis + 2) % 3;
        VoxelPoint voxel{quad.origin[0], quad.origin[1], quad.origin[2]};
        // A quad's origin lies on the plane of the face: at plane 5, one that looks toward +
        // covers voxel 4, and one that looks toward - covers voxel 5.
        voxel[axis] -= quad.direction() > 0 ? 1 : 0;
        for (int row = 0; row < quad.height; ++row) {
            for (int column = 0; column < quad.width; ++column) {
                VoxelPoint covered = voxel;
                covered[across] += column;
                covered[along] += row;
                if (box.contains(covered)) solid[index_of(covered)] = true;
            }
        }
    }
    // Points on the block's low edge ask for voxels one step outside it; these count as open.
    const auto is_solid = [&](const VoxelPoint& point) { return with_rim.contains(point) && solid[index_of(point)]; };

    light.texels.resize(solid.size());
    VoxelPoint texel;
    for (texel[2] = 0; texel[2] < light.size[2]; ++texel[2]) {
        for (texel[1] = 0; texel[1] < light.size[1]; ++texel[1]) {
            for (texel[0] = 0; texel[0] < light.size[0]; ++texel[0]) {
                const VoxelPoint point{light.origin[0] + texel[0], light.origin[1] + texel[1],
                                       light.origin[2] + texel[2]};
                auto& channels = light.texels[index_of(point)];
                for (int axis = 0; axis < 3; ++axis) {
                    const int across = (axis + 1) % 3, along = (axis + 2) % 3;
                    // The four voxels of the layer that meet at the point; bit 0 steps across, bit 1 along.
                    unsigned around = 0;
                    for (int corner = 0; corner < 4; ++corner) {
                        VoxelPoint voxel = point;
                        voxel[across] -= corner & 1 ? 0 : 1;
                        voxel[along] -= corner & 2 ? 0 : 1;
                        around |= unsigned{is_solid(voxel)} << corner;
                    }
                    // Seen from any open voxel among them, two solid ones on a diagonal are both its sides.
                    const int count = std::popcount(around);
                    const bool diagonal_pair = around == 0b1001 || around == 0b0110;
                    // No solid voxel gives 3, one gives 2, and two side by side give 1. Three or
                    // four leave no light, like the diagonal pair. This is the scale of
                    // `VoxelGrid::openness_around`.
                    const int openness = count >= 3 || diagonal_pair ? 0 : 3 - count;
                    channels[axis] = VoxelQuad::light_byte(openness);
                }
            }
        }
    }
    return light;
}

}  // namespace engine
