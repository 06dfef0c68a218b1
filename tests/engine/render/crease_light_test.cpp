/*
 * Meshes small voxel shapes, computes crease light from the quads and compares the two corner by
 * corner. A merged quad holds openness for its own four corners alone, so the test walks the voxel
 * faces under it and expects the same four values at each of them. Quads and light must come from
 * one shape and box.
 */
#include "engine/render/voxel/crease_light.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/voxel/voxel_grid.h"

namespace engine {
namespace {

// The box includes its low corner but not its high one; solid is asked only about points inside.
struct Shape {
    const char* name;
    VoxelBox box;
    std::function<bool(const VoxelPoint&)> solid;
};

const Shape shapes[] = {
    {"a step", {{0, 0, 0}, {4, 2, 3}}, [](const VoxelPoint& p) { return p[1] == 0 || p[0] >= 2; }},
    {"a pillar on a slab",
     {{-3, 0, -3}, {3, 4, 3}},
     [](const VoxelPoint& p) { return p[1] == 0 || (p[0] == 0 && p[2] == 0); }},
    {"two voxels that share only an edge", {{0, 0, 0}, {2, 2, 1}}, [](const VoxelPoint& p) { return p[0] == p[1]; }},
    {"a hollow box",
     {{0, 0, 0}, {5, 5, 5}},
     [](const VoxelPoint& p) {
         // Layer 4 of axis 1 stays empty, which leaves the box without a lid.
         return std::ranges::any_of(p, [](int at) { return at == 0 || at == 4; }) && p[1] != 4;
     }},
    {"a scatter", {{-4, -2, 1}, {3, 5, 7}}, [](const VoxelPoint& p) { return lattice_hash(p[0], p[1], p[2]) < .45f; }},
};

/// Two colours, so that faces merge in some places and not in others.
VoxelGrid grid_of(const Shape& shape) {
    VoxelGrid grid(shape.box);
    VoxelPoint p;
    for (p[0] = shape.box.low[0]; p[0] < shape.box.high[0]; ++p[0]) {
        for (p[1] = shape.box.low[1]; p[1] < shape.box.high[1]; ++p[1]) {
            for (p[2] = shape.box.low[2]; p[2] < shape.box.high[2]; ++p[2]) {
                if (shape.solid(p)) grid.set(p, voxel_solid | (p[2] % 2 ? 0x808080 : 0xa0a0a0));
            }
        }
    }
    return grid;
}

// Filtered within a layer, the texels must give every voxel's face the light that the baked faces hold in its corners.
TEST(CreaseLight, HoldsTheLightOfEveryBakedCorner) {
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::vector<VoxelQuad> quads = grid_of(shape).mesh();
        const CreaseLight light = crease_light(quads, shape.box);
        int corners = 0, creased = 0;
        for (const VoxelQuad& quad : quads) {
            const int axis = quad.axis(), across = (axis + 1) % 3, along = (axis + 2) % 3;
            // Every voxel face of a merged quad has the openness of the quad's own corners.
            for (int row = 0; row < quad.height; ++row) {
                for (int column = 0; column < quad.width; ++column) {
                    for (int corner = 0; corner < 4; ++corner) {
                        VoxelPoint texel{quad.origin[0], quad.origin[1], quad.origin[2]};
                        // A face that looks down its axis reads the layer one lower, so opposite
                        // faces on one plane use the layers on either side of it.
                        texel[axis] -= quad.direction() > 0 ? 0 : 1;
                        // Bit 0 of the corner steps across and bit 1 along: corner 3 at column 2,
                        // row 0 lies 3 across and 1 along from the origin.
                        texel[across] += column + (corner & 1);
                        texel[along] += row + (corner >> 1 & 1);
                        for (int each = 0; each < 3; ++each) texel[each] -= light.origin[each];
                        ASSERT_EQ(light.at(axis, texel), VoxelQuad::light_byte(quad.corner_openness(corner)))
                            << "face " << int{quad.face} << " at " << quad.origin[0] << " " << quad.origin[1] << " "
                            << quad.origin[2] << ", corner " << corner;
                        ++corners;
                        creased += quad.corner_openness(corner) < 3;
                    }
                }
            }
        }
        // Uniform light could match by chance, so each shape must have both creased corners, with
        // openness below 3, and others.
        EXPECT_GT(creased, 0);
        EXPECT_GT(corners, creased);
    }
}

}  // namespace
}  // namespace engine
