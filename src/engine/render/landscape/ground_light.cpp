#include "engine/render/landscape/ground_light.h"

namespace engine {
namespace {

constexpr float shade_reach = .14f;  // how far the shade around a foot spreads over the ground
constexpr float foot_shade = .55f;   // the light that is left right at a foot
constexpr float standing = .1f;      // how far above the ground a model's lowest point may be and still shade it

struct Box {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{-std::numeric_limits<float>::max()};

    void add(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool overlaps(const Box& other) const {
        return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
    }
};

std::array<Vec3, 8> box_corners(const ShadowCaster& caster) {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local(corner & 1 ? caster.mesh->high.x : caster.mesh->low.x,
                         corner & 2 ? caster.mesh->high.y : caster.mesh->low.y,
                         corner & 4 ? caster.mesh->high.z : caster.mesh->low.z);
        corners[corner] = Vec3(caster.matrix * Vec4(local, 1.f));
    }
    return corners;
}

/// Where a point's shadow meets the ground.
Vec2 on_ground(const Vec3& point, const Vec3& toward_sun) {
    const Vec3 ground = point - toward_sun * (std::max(point.y, 0.f) / toward_sun.y);
    return {ground.x, ground.z};
}

Box shadow_box(const std::array<Vec3, 8>& corners, const Vec3& toward_sun) {
    Box box;
    for (const Vec3& corner : corners) {
        box.add(on_ground(corner, toward_sun));
        box.add({corner.x, corner.z});
    }
    return box;
}

Box foot_box(const std::array<Vec3, 8>& corners) {
    Box box;
    for (const Vec3& corner : corners) box.add({corner.x, corner.z});
    return box;
}

class Baker {
public:
    Baker(Image& picture, const GroundArea& area) : picture_(picture), area_(area) {
        const auto count = static_cast<std::size_t>(area.texels_across) * area.texels_across;
        sunlit_.assign(count, 1);
        openness_.assign(count, 1.f);
    }

    /// Fills the convex polygon with its corners in order, by the centres of the texels that it covers.
    void shadow(std::span<const Vec2> polygon) {
        Box box;
        for (const Vec2& point : polygon) box.add(point);
        const auto [first, last] = texels_under(box);
        if (first.x > last.x || first.y > last.y) return;
        float area = 0.f;
        for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
            const Vec2 from = polygon[corner], to = polygon[(corner + 1) % polygon.size()];
            area += from.x * to.y - to.x * from.y;
        }
        if (std::abs(area) < 1e-9f) return;
        const float turn = area > 0.f ? 1.f : -1.f;
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 centre = area_.low + (Vec2(x, z) + .5f) * area_.texel;
                bool inside = true;
                for (std::size_t corner = 0; corner < polygon.size() && inside; ++corner) {
                    const Vec2 from = polygon[corner], edge = polygon[(corner + 1) % polygon.size()] - from;
                    inside = turn * (edge.x * (centre.y - from.y) - edge.y * (centre.x - from.x)) >= 0.f;
                }
                if (inside) sunlit_[index(x, z)] = 0;
            }
        }
    }

    void shade_foot(const Box& foot) {
        const auto [first, last] = texels_under({foot.low - shade_reach, foot.high + shade_reach});
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 centre = area_.low + (Vec2(x, z) + .5f) * area_.texel;
                const float away = glm::length(glm::max(glm::max(foot.low - centre, centre - foot.high), 0.f));
                float& openness = openness_[index(x, z)];
                openness = std::min(openness, glm::mix(foot_shade, 1.f, glm::smoothstep(0.f, shade_reach, away)));
            }
        }
    }

    void finish() {
        for (std::size_t texel = 0; texel < sunlit_.size(); ++texel) {
            std::uint8_t* rgba = &picture_.texels[texel * 4];
            for (int channel = 0; channel < 3; ++channel) {
                rgba[channel] = static_cast<std::uint8_t>(static_cast<float>(rgba[channel]) * openness_[texel] + .5f);
            }
            if (rgba[3] != 0) rgba[3] = sunlit_[texel] ? 255 : 1;
        }
    }

private:
    /// The texels that a box covers, none when it lies wholly outside the picture.
    std::pair<Vec2i, Vec2i> texels_under(const Box& box) const {
        const auto texel = [&](Vec2 point) {
            const Vec2 place = glm::floor((point - area_.low) / area_.texel);
            return Vec2i(glm::clamp(place, -1.f, static_cast<float>(area_.texels_across)));
        };
        const Vec2i first = glm::max(texel(box.low), 0), last = glm::min(texel(box.high), area_.texels_across - 1);
        return {first, last};
    }
    std::size_t index(int x, int z) const {
        return static_cast<std::size_t>(z) * area_.texels_across + static_cast<std::size_t>(x);
    }

    Image& picture_;
    GroundArea area_;
    std::vector<std::uint8_t> sunlit_;
    std::vector<float> openness_;
};

}  // namespace

bool may_shade(const ShadowCaster& caster, const GroundArea& area, const Vec3& toward_sun) {
    Box shaded = shadow_box(box_corners(caster), toward_sun);
    shaded.low -= shade_reach;
    shaded.high += shade_reach;
    return shaded.overlaps({area.low, area.high()});
}

void bake_ground_light(Image& picture, const GroundArea& area, std::span<const ShadowCaster> casters,
                       const Vec3& toward_sun) {
    Baker baker(picture, area);
    for (const ShadowCaster& caster : casters) {
        if (!may_shade(caster, area, toward_sun)) continue;
        const auto corners = box_corners(caster);
        const Box foot = foot_box(corners);
        float lowest = std::numeric_limits<float>::max();
        for (const Vec3& corner : corners) lowest = std::min(lowest, corner.y);
        if (lowest < standing) baker.shade_foot(foot);

        // The faces that the sun lights throw the whole shadow of a closed model.
        const glm::mat3 to_normal = glm::transpose(glm::inverse(glm::mat3(caster.matrix)));
        for (const VoxelQuad& quad : caster.mesh->quads) {
            Vec3 normal(0.f);
            normal[quad.axis()] = static_cast<float>(quad.direction());
            normal = to_normal * normal;
            if (glm::dot(normal, toward_sun) <= 0.f) continue;
            std::array<Vec2, 4> polygon;
            constexpr std::array around{0, 1, 3, 2};
            for (int corner = 0; corner < 4; ++corner) {
                const VoxelPoint point = quad.corner_point(around[corner]);
                const Vec3 local = Vec3(point[0], point[1], point[2]) * caster.mesh->voxel_size;
                polygon[corner] = on_ground(Vec3(caster.matrix * Vec4(local, 1.f)), toward_sun);
            }
            baker.shadow(polygon);
        }
    }
    baker.finish();
}

float baked_sunlight(std::uint8_t alpha) { return alpha == 0 ? -1.f : static_cast<float>(alpha - 1) / 254.f; }

}  // namespace engine
