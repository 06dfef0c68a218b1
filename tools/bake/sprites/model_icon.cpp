/*
 * Draws a voxel model into a small picture on the processor. render_icon fits a View to the turned
 * model, then a Canvas rasterises the quads one by one against a depth buffer, at several samples
 * per texel. The outline has to follow the last quad, because it finds the silhouette by asking
 * which samples have a depth. resolve comes last and averages the samples into bytes.
 */
#include "bake/sprites/model_icon.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <limits>

namespace bake {
namespace {

using engine::VoxelQuad;
using glm::vec2;
using glm::vec3;

constexpr int samples_across = 3;
// Serves both as the depth of a sample that no quad has covered and as the start value of the
// search for bounds.
constexpr float far_away = std::numeric_limits<float>::max();
const vec3 ink = vec3(0x16, 0x12, 0x30) / 255.f;

/// Maps voxel coordinates to (sample column, sample row, depth), so that the model fills the picture.
class View {
public:
    View(const engine::formats::BakedModel& model, const std::array<float, 3>& angles, vec2 size, float margin)
        : rotation_(glm::eulerAngleZ(glm::radians(angles[2])) * glm::eulerAngleX(glm::radians(-angles[1])) *
                    glm::eulerAngleY(glm::radians(angles[0]))) {
        // This pass projects with the default scale 1 and offset 0, so it relies on those member
        // initialisers; the bounds come out in unscaled voxel units.
        vec2 low(far_away), high(-far_away);
        for (const VoxelQuad& quad : model.quads) {
            for (int corner = 0; corner < 4; ++corner) {
                const vec2 point = project(quad.corner_point(corner));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        const vec2 fit = (size - 2.f * margin) / (high - low);
        // The tighter direction decides, which keeps the proportions: 354 free samples for a model
        // 20 wide and 10 high give 17.7 and 35.4, so 17.7 is used.
        scale_ = std::min(fit.x, fit.y);
        offset_ = size / 2.f - (low + high) / 2.f * scale_;
    }

    vec3 project(const engine::VoxelPoint& point) const {
        const vec3 turned = rotation_ * vec3(point[0], point[1], point[2]);
        // Rows count downwards, so y changes its sign. Depth stays unscaled, and a smaller value
        // is nearer.
        return {vec2(turned.x, -turned.y) * scale_ + offset_, turned.z};
    }
    vec3 normal(const VoxelQuad& quad) const { return rotation_[quad.axis()] * static_cast<float>(quad.direction()); }

private:
    glm::mat3 rotation_;
    float scale_ = 1.f;
    vec2 offset_{0.f};
};

vec3 lit_colour(engine::Voxel voxel, vec3 normal, float occlusion) {
    const vec3 stored = vec3(voxel >> 16 & 0xff, voxel >> 8 & 0xff, voxel & 0xff) / 255.f;
    const vec3 ambient = glm::mix(vec3(.4f, .36f, .5f), vec3(.6f, .62f, .85f), normal.y * .5f + .5f);
    const vec3 key = vec3(1.4f, 1.2f, .95f) * std::max(0.f, glm::dot(normal, glm::normalize(vec3(-.3f, .65f, -.7f))));
    // Full occlusion takes away the ambient light but leaves 40 % of the key light. A glowing
    // voxel ignores both.
    const vec3 light = voxel & engine::voxel_glows ? vec3(1.9f) : ambient * occlusion + key * (.4f + .6f * occlusion);
    // Squaring roughly decodes the stored colour to linear light; the square root below encodes it
    // again.
    const vec3 linear = stored * stored * light;
    // The curve flattens but has no ceiling at 1: an input of 1 gives 1.3 / 1.62 = 0.80 before the
    // root, while inputs above about 1.3 are cut by the min.
    return glm::sqrt(glm::min(linear * (1.f + .3f * linear) / (1.f + .62f * linear), 1.f));
}

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), samples_(width * height) {}

    void draw(const VoxelQuad& quad, const View& view) {
        const vec3 normal = view.normal(quad);
        // Faces towards the viewer have a negative z. Edge-on ones are dropped too, since their
        // matrix below would be all but impossible to invert.
        if (normal.z > -1e-3f) return;
        const vec3 origin = view.project(quad.corner_point(0));
        const vec3 across = view.project(quad.corner_point(1)) - origin;
        const vec3 along = view.project(quad.corner_point(2)) - origin;
        // Turns an offset in the picture into shares of the two edges; inside the quad both lie
        // between 0 and 1.
        const glm::mat2 to_quad = glm::inverse(glm::mat2(vec2(across), vec2(along)));
        const glm::ivec2 low(glm::max(origin + glm::min(across, 0.f) + glm::min(along, 0.f), 0.f));
        const glm::ivec2 high(origin + glm::max(across, 0.f) + glm::max(along, 0.f));
        for (int y = low.y; y <= std::min(high.y, height_ - 1); ++y) {
            for (int x = low.x; x <= std::min(high.x, width_ - 1); ++x) {
                const vec2 place = to_quad * (vec2(x, y) + .5f - vec2(origin));
                // The slack lets neighbouring quads overlap a little, so that rounding opens no
                // gap along a shared edge.
                if (std::min(place.x, place.y) < -1e-4f || std::max(place.x, place.y) > 1.0001f) continue;
                const float depth = origin.z + across.z * place.x + along.z * place.y;
                if (depth >= at(x, y).depth) continue;
                const float occlusion =
                    glm::mix(glm::mix(quad.corner_light(0), quad.corner_light(1), place.x),
                             glm::mix(quad.corner_light(2), quad.corner_light(3), place.x), place.y);
                at(x, y) = {glm::vec4(lit_colour(quad.voxel, normal, occlusion), 1.f), depth};
            }
        }
    }

    void outline(int radius) {
        // Stays a radius away from the border because ink_around reaches that far without a bounds
        // check. The margin given to View keeps the model out of this band.
        for (int y = radius; y < height_ - radius; ++y) {
            for (int x = radius; x < width_ - radius; ++x) {
                const bool inside = drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1);
                if (drawn(x, y) && !inside) ink_around(x, y, radius);
            }
        }
    }

    Picture resolve() {
        Picture picture = Picture::blank(width_ / samples_across, height_ / samples_across);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                glm::vec4 sum(0.f);
                for (int sample = 0; sample < samples_across * samples_across; ++sample) {
                    sum +=
                        at(x * samples_across + sample % samples_across, y * samples_across + sample / samples_across)
                            .colour;
                }
                // Empty samples add zero to colour and alpha alike, so the result is
                // premultiplied: 4 white samples of 9 give 113.3 + 0.5, cut to 113 in all four
                // channels.
                const glm::u8vec4 bytes(sum * (255.f / (samples_across * samples_across)) + .5f);
                picture.at(x, y) = {bytes.r, bytes.g, bytes.b, bytes.a};
            }
        }
        return picture;
    }

private:
    struct Sample {
        glm::vec4 colour{0.f};
        float depth = far_away;
    };

    Sample& at(int x, int y) { return samples_[y * width_ + x]; }
    bool drawn(int x, int y) { return at(x, y).depth < far_away; }
    void ink_around(int centre_x, int centre_y, int radius) {
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                if (x * x + y * y > radius * radius || drawn(centre_x + x, centre_y + y)) continue;
                // The depth is left alone, so ink does not count as drawn and the line cannot grow
                // as the scan goes on.
                at(centre_x + x, centre_y + y).colour = glm::vec4(ink, 1.f);
            }
        }
    }

    int width_;
    int height_;
    std::vector<Sample> samples_;
};

}  // namespace

SpritePicture render_icon(const engine::formats::BakedModel& model, const engine::formats::IconRequest& request) {
    const int density = density_for(request.width, request.height);
    const int samples_per_pixel = density * samples_across;
    const glm::ivec2 size = glm::ivec2(request.width, request.height) * samples_per_pixel;
    // At least one and a half nominal pixels. A 64-pixel icon has 384 samples a side and gets
    // max(9, 6) = 9; a 256-pixel one has 768 and gets max(4, 13) = 13.
    const int outline = std::max(3 * samples_per_pixel / 2, std::max(size.x, size.y) / 56);

    const View view(model, request.yaw_pitch_roll, size, static_cast<float>(outline + samples_per_pixel));
    Canvas canvas(size.x, size.y);
    for (const VoxelQuad& quad : model.quads) canvas.draw(quad, view);
    canvas.outline(outline);
    return {
        request.sprite, request.origin, canvas.resolve(), density, {}, std::filesystem::path(request.origin).stem()};
}

}  // namespace bake
