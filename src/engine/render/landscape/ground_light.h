#pragma once

#include <span>

#include "engine/render/drawing/image.h"
#include "engine/render/voxel/voxel_mesh.h"

namespace engine {

/// A model of the static world that shades the ground.
struct ShadowCaster {
    const VoxelMesh* mesh;
    Mat4 matrix;  // in the ground's space, whose top is y = 0
};

/// A top-down picture of the ground, a square from `low` (x and z) with texels `texel` wide.
struct GroundArea {
    Vec2 low;
    float texel;
    int texels_across;

    Vec2 high() const { return low + texel * static_cast<float>(texels_across); }
};

/// Whether the shadow of `caster`, or the shade around its foot, may fall on the area.
bool may_shade(const ShadowCaster& caster, const GroundArea& area, const Vec3& toward_sun);

struct GroundLight {
    std::span<const ShadowCaster> casters;
    /// Models too low to stand out from the ground, which are laid in its picture instead, their tops in their colours.
    std::span<const ShadowCaster> flat_models;
    Vec3 toward_sun;  // above the horizon
};

/// Bakes the light of the static world into a picture of `ground_picture`: the colour darkens around the foot of each
/// caster, and alpha becomes the share of sunlight that reaches a texel (1 to 255 for none to all), where it is not 0
/// for ground that glows.
void bake_ground_light(Image& picture, const GroundArea& area, const GroundLight& light);

}  // namespace engine
