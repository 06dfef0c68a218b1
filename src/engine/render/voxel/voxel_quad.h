#pragma once

#include <array>
#include <cstdint>

namespace engine {

using VoxelPoint = std::array<int, 3>;

/// The voxels from `low` up to, but not including, `high`.
struct VoxelBox {
    VoxelPoint low{};
    VoxelPoint high{};

    int size(int axis) const { return high[axis] - low[axis]; }
    bool contains(const VoxelPoint& point) const {
        return point[0] >= low[0] && point[0] < high[0] && point[1] >= low[1] && point[1] < high[1] &&
               point[2] >= low[2] && point[2] < high[2];
    }
};

/// 0xRRGGBB and the flags below; 0 is empty space.
using Voxel = std::uint32_t;
inline constexpr Voxel voxel_solid = 1u << 24;
inline constexpr Voxel voxel_glows = 1u << 25;

/// A rectangle of equal voxel faces. Bit 0 of a corner's number steps along `width`, bit 1 along `height`.
struct VoxelQuad {
    Voxel voxel = 0;
    std::array<std::int16_t, 3> origin{};
    std::int16_t width = 0;     // along the axis after the face's own
    std::int16_t height = 0;    // along the axis after that
    std::uint8_t face = 0;      // 2 * axis, plus 1 when it looks along the positive direction
    std::uint8_t openness = 0;  // two bits a corner: 0 is deep in a crease, 3 is in the open

    int axis() const { return face / 2 % 3; }
    int direction() const { return face % 2 == 1 ? 1 : -1; }
    int corner_openness(int corner) const { return openness >> (2 * corner) & 3; }

    VoxelPoint corner_point(int corner) const {
        VoxelPoint point{origin[0], origin[1], origin[2]};
        if (corner & 1) point[(axis() + 1) % 3] += width;
        if (corner & 2) point[(axis() + 2) % 3] += height;
        return point;
    }

    /// The share of ambient light that reaches a corner of that openness.
    static float open_light(int openness) { return std::array{.45f, .63f, .8f, 1.f}[openness]; }
    /// The same in the eight bits in which the drawing holds it.
    static std::uint8_t light_byte(int openness) { return static_cast<std::uint8_t>(open_light(openness) * 255.f); }
    float corner_light(int corner) const { return open_light(corner_openness(corner)); }

    /// The corners clockwise as seen from outside. The first and third span the brighter diagonal: splitting there
    /// keeps a dark corner from streaking across the quad.
    std::array<int, 4> clockwise_corners() const {
        const bool from_origin = corner_openness(0) + corner_openness(3) > corner_openness(1) + corner_openness(2);
        if (direction() > 0) return from_origin ? std::array{0, 1, 3, 2} : std::array{1, 3, 2, 0};
        return from_origin ? std::array{0, 2, 3, 1} : std::array{2, 3, 1, 0};
    }
};

}  // namespace engine
