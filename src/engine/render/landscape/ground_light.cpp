/*
 * Bakes sunlight and shade into a ground picture by filling flattened model faces texel by texel.
 * The tops of flat models are painted first, straight into the picture. Shadows and foot shade
 * gather in two side buffers, so that overlapping casters do not darken a texel twice. A last pass
 * folds both buffers into colour and alpha, and must run once, after everything else.
 */
#include "engine/render/landscape/ground_light.h"

namespace engine {
namespace {

constexpr float shade_reach = .14f;  // how far the shade around a foot spreads over the ground
constexpr float foot_shade = .55f;   // the light that is left right at a foot
constexpr float standing = .1f;      // how far above the ground a model's lowest point may be and still shade it

// Starts inside out, so the first point added sets both corners, and a box without points overlaps
// nothing.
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
    // The three bits of the number choose low or high for x, y and z: corner 5, binary 101, is
    // high x, low y, high z.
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
    // Slides the point away from the sun until y is 0. With the sun at (.6, .8, 0), a point at (2,
    // 1, 3) moves by 1 / .8 = 1.25 times that and lands at x = 1.25, z = 3. A point below the
    // ground stays where it is. The division is why the sun must be above the horizon.
    const Vec3 ground = point - toward_sun * (std::max(point.y, 0.f) / toward_sun.y);
    return {ground.x, ground.z};
}

Box shadow_box(const std::array<Vec3, 8>& corners, const Vec3& toward_sun) {
    Box box;
    for (const Vec3& corner : corners) {
        box.add(on_ground(corner, toward_sun));
        // The corner's own place counts too, so the box also covers the foot, whose shade falls
        // there whatever the sun's direction.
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
    // The picture must have four bytes per texel and be as wide and as high as the area says,
    // since one index serves it and both buffers.
    Baker(Image& picture, const GroundArea& area) : picture_(picture), area_(area) {
        const auto count = static_cast<std::size_t>(area.texels_across) * area.texels_across;
        sunlit_.assign(count, 1);
        openness_.assign(count, 1.f);
    }

    void shadow(std::span<const Vec2> polygon) {
        fill(polygon, [&](std::size_t texel) { sunlit_[texel] = 0; });
    }

    /// Lays a face of a model flat on the ground, in its own colour.
    void paint(std::span<const Vec2> polygon, Voxel voxel) {
        fill(polygon, [&](std::size_t texel) {
            std::uint8_t* rgba = &picture_.texels[texel * 4];
            rgba[0] = voxel >> 16 & 0xff;
            rgba[1] = voxel >> 8 & 0xff;
            rgba[2] = voxel & 0xff;
            // Writing 255 also matters over glowing ground: litter that does not glow takes
            // sunlight and shadow again there.
            rgba[3] = voxel & voxel_glows ? 0 : 255;
        });
    }

    void shade_foot(const Box& foot) {
        const auto [first, last] = texels_under({foot.low - shade_reach, foot.high + shade_reach});
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 centre = area_.low + (Vec2(x, z) + .5f) * area_.texel;
                // The distance is 0 inside the foot box and grows outside it. At .07, half the
                // reach, smoothstep gives .5 and the light left is .775.
                const float away = glm::length(glm::max(glm::max(foot.low - centre, centre - foot.high), 0.f));
                float& openness = openness_[index(x, z)];
                // The darkest foot wins; multiplying instead would turn crowded props into black
                // patches.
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
            // Shadowed texels get 1 because 0 already marks glowing ground, which is left as it
            // is.
            if (rgba[3] != 0) rgba[3] = sunlit_[texel] ? 255 : 1;
        }
    }

private:
    /// Calls `each` with the index of every texel whose centre lies in the convex polygon, whose corners are in order.
    template <class Each>
    void fill(std::span<const Vec2> polygon, const Each& each) {
        Box box;
        for (const Vec2& point : polygon) box.add(point);
        const auto [first, last] = texels_under(box);
        if (first.x > last.x || first.y > last.y) return;
        // Sums to twice the signed area. The sign tells which way the corners run, so outlines of
        // either direction fill alike. A face seen edge-on comes out near 0, where the sign means
        // nothing, and covers no texels.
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
                    // A centre exactly on an edge counts as inside, so faces that share an edge
                    // leave no gap between them.
                    inside = turn * (edge.x * (centre.y - from.y) - edge.y * (centre.x - from.x)) >= 0.f;
                }
                if (inside) each(index(x, z));
            }
        }
    }

    /// The texels that a box covers, none when it lies wholly outside the picture.
    std::pair<Vec2i, Vec2i> texels_under(const Box& box) const {
        // Clamping to one step beyond each border keeps far points within an int and still tells
        // outside from inside. With 64 texels, a box left of the picture gives first 0 and last
        // -1, and one to the right gives 64 and 63; both are empty ranges.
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

/// The corners of a quad of the model, in order around it, each mapped by `flatten` from the ground's space.
template <class Flatten>
std::array<Vec2, 4> quad_outline(const ShadowCaster& model, const VoxelQuad& quad, const Flatten& flatten) {
    std::array<Vec2, 4> polygon;
    // Corners 3 and 2 swap places so that the outline runs around the quad instead of crossing
    // itself, which `fill` relies on.
    constexpr std::array around{0, 1, 3, 2};
    for (int corner = 0; corner < 4; ++corner) {
        const VoxelPoint point = quad.corner_point(around[corner]);
        const Vec3 local = Vec3(point[0], point[1], point[2]) * model.mesh->voxel_size;
        polygon[corner] = flatten(Vec3(model.matrix * Vec4(local, 1.f)));
    }
    return polygon;
}

// The inverse transpose keeps the normal at right angles to the face under any invertible matrix.
// Its length is not 1, which is enough for callers that look at the sign alone.
Vec3 normal_of(const ShadowCaster& model, const VoxelQuad& quad) {
    Vec3 normal(0.f);
    normal[quad.axis()] = static_cast<float>(quad.direction());
    return glm::transpose(glm::inverse(glm::mat3(model.matrix))) * normal;
}

}  // namespace

// Tests boxes, not outlines, so it may say yes to a caster that ends up touching no texel.
bool may_shade(const ShadowCaster& caster, const GroundArea& area, const Vec3& toward_sun) {
    Box shaded = shadow_box(box_corners(caster), toward_sun);
    shaded.low -= shade_reach;
    shaded.high += shade_reach;
    return shaded.overlaps({area.low, area.high()});
}

void bake_ground_light(Image& picture, const GroundArea& area, const GroundLight& light) {
    Baker baker(picture, area);
    const Vec3& toward_sun = light.toward_sun;
    const auto straight_down = [](const Vec3& point) { return Vec2(point.x, point.z); };
    // Tops are sorted within one model. Where two flat models overlap, the later one in the span
    // covers the earlier.
    for (const ShadowCaster& model : light.flat_models) {
        std::vector<const VoxelQuad*> tops;
        for (const VoxelQuad& quad : model.mesh->quads) {
            if (normal_of(model, quad).y > 0.f) tops.push_back(&quad);
        }
        // What lies higher covers what lies lower.
        std::ranges::sort(tops, {}, [](const VoxelQuad* quad) { return quad->origin[1]; });
        for (const VoxelQuad* quad : tops) baker.paint(quad_outline(model, *quad, straight_down), quad->voxel);
    }
    const auto along_sunlight = [&](const Vec3& point) { return on_ground(point, toward_sun); };
    for (const ShadowCaster& caster : light.casters) {
        if (!may_shade(caster, area, toward_sun)) continue;
        const auto corners = box_corners(caster);
        float lowest = std::numeric_limits<float>::max();
        for (const Vec3& corner : corners) lowest = std::min(lowest, corner.y);
        // A model whose lowest corner is at .1 or higher, such as something hanging, still throws
        // a sun shadow but leaves no shade beneath it.
        if (lowest < standing) baker.shade_foot(foot_box(corners));
        // The faces that the sun lights throw the whole shadow of a closed model.
        for (const VoxelQuad& quad : caster.mesh->quads) {
            if (glm::dot(normal_of(caster, quad), toward_sun) > 0.f)
                baker.shadow(quad_outline(caster, quad, along_sunlight));
        }
    }
    baker.finish();
}

}  // namespace engine
