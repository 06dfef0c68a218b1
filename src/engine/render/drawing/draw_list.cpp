#include "engine/render/drawing/draw_list.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/render/drawing/quality.h"
#include "engine/render/graphics.h"

namespace engine {

using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace {

struct WorldBox {
    vec3 centre;
    vec3 extents;
};

WorldBox world_box(const VoxelMesh& mesh, const glm::mat4& matrix) {
    const vec3 half = (mesh.high - mesh.low) * .5f;
    return {vec3(matrix * vec4(mesh.low + half, 1.f)),
            vec3(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z)};
}

/// Where a box lies on the screen, in clip units, and how far ahead its nearest and farthest corners are.
struct ScreenBox {
    vec2 low{std::numeric_limits<float>::max()};
    vec2 high{-std::numeric_limits<float>::max()};
    float nearest = std::numeric_limits<float>::max();
    float farthest = 0.f;
};

/// Empty when a corner lies behind the eye.
std::optional<ScreenBox> screen_box(const WorldBox& box, const glm::mat4& world_to_clip) {
    ScreenBox seen;
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 sign(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f);
        const vec4 clip = world_to_clip * vec4(box.centre + box.extents * sign, 1.f);
        if (clip.w <= 0.f) return std::nullopt;
        seen.low = glm::min(seen.low, vec2(clip) / clip.w);
        seen.high = glm::max(seen.high, vec2(clip) / clip.w);
        seen.nearest = std::min(seen.nearest, clip.w);
        seen.farthest = std::max(seen.farthest, clip.w);
    }
    return seen;
}

/// False where the box surely lies wholly past one side of the rectangle `low` to `high` on the screen, in clip
/// units, or wholly nearer than `nearest`: a box that `screen_box` would find there, found with less work. Each
/// corner's distance past a side is linear in the box's axes, so the least of them is had from the centre and the axes.
bool may_reach(const WorldBox& box, const glm::mat4& world_to_clip, vec2 low, vec2 high, float nearest) {
    const vec4 centre = world_to_clip * vec4(box.centre, 1.f);
    const std::array<vec4, 3> axes{world_to_clip[0] * box.extents.x, world_to_clip[1] * box.extents.y,
                                   world_to_clip[2] * box.extents.z};
    // Whether every corner has sign * (clip[axis] - edge * clip.w) above 0, by a margin far beyond rounding.
    const auto beyond = [&](int axis, float edge, float sign) {
        const auto along = [&](const vec4& clip) { return clip[axis] - edge * clip.w; };
        const auto size = [&](const vec4& clip) { return std::abs(clip[axis]) + std::abs(edge * clip.w); };
        float least = sign * along(centre), scale = size(centre);
        for (const vec4& axis_in_clip : axes) {
            least -= std::abs(along(axis_in_clip));
            scale += size(axis_in_clip);
        }
        return least > scale * 1e-4f;
    };
    float farthest = centre.w, scale = std::abs(centre.w);
    for (const vec4& axis_in_clip : axes) {
        farthest += std::abs(axis_in_clip.w);
        scale += std::abs(axis_in_clip.w);
    }
    return farthest + scale * 1e-4f > nearest && !beyond(0, high.x, 1.f) && !beyond(0, low.x, -1.f) &&
           !beyond(1, high.y, 1.f) && !beyond(1, low.y, -1.f);
}

}  // namespace

glm::u8vec4 premultiplied(const vec4& colour, bool additive) {
    const vec4 bounded = glm::clamp(colour, 0.f, 1.f);
    return glm::u8vec4(vec4(vec3(bounded) * bounded.a, additive ? 0.f : bounded.a) * 255.f + .5f);
}

void DrawList::begin(const ViewSettings& view) {
    view_ = view;
    view_to_world_ = glm::inverse(view.world_to_view);
    world_to_clip_ = view.projection * view.world_to_view;
    frustum_ = Frustum(world_to_clip_);
    const vec3 toward_sun = view.lighting.toward_sun;
    shadow_per_height_ = view.shows_world ? -toward_sun / std::max(toward_sun.y, .2f) : vec3(0.f);
    models_.clear();
    grounds_.clear();
    patches_.clear();
    flats_.clear();
    vertices_.clear();
}

bool DrawList::may_show(const vec3& centre, const vec3& extents) const {
    return frustum_.touches(centre, extents, shadow_per_height_ * std::max(centre.y + extents.y, 0.f));
}

void DrawList::add_model(const VoxelMesh& mesh, const glm::mat4& matrix, const ModelLook& look) {
    const auto [centre, extents] = world_box(mesh, matrix);
    const bool in_view = frustum_.touches(centre, extents);
    if (look.tint.a <= 0.f || !(in_view || (look.casts_shadow && may_show(centre, extents)))) return;
    models_.push_back({&mesh, matrix, look, in_view, false, centre, extents});
    if (look.contact_shade > 0.f) add_contact_shade(centre, extents, look.contact_shade * look.tint.a);
}

void DrawList::add_contact_shade(const vec3& centre, const vec3& extents, float strength) {
    constexpr float fade_height = .8f, fringe = .13f, smallest_top = .06f;
    const float nearness = 1.f - std::max(centre.y - extents.y, 0.f) / fade_height;
    if (nearness <= 0.f || centre.y + extents.y < smallest_top) return;
    const vec2 half(extents.x, extents.z), radii = half * 1.15f + glm::min(half, fringe);
    patches_.push_back({{centre.x, centre.z}, radii, vec3(0.f), strength * nearness});
    if (quality_settings[Graphics::quality()].shadow_map_size > 0) return;
    // Without a shadow map, a trail of smaller patches stands for the shadow that the sun throws.
    const vec3 tip = shadow_per_height_ * std::max(centre.y + extents.y, 0.f);
    for (const float along : {.4f, .75f}) {
        patches_.push_back({vec2(centre.x, centre.z) + vec2(tip.x, tip.z) * along, radii * (1.f - .45f * along),
                            vec3(0.f), std::min(strength * 1.4f, 1.f) * (1.f - .3f * along)});
    }
}

void DrawList::add_ground(const GroundDraw& ground) {
    const float half = ground.size / 2.f;
    const vec3 centre(ground.low.x + half, ground.height, ground.low.y + half);
    if (frustum_.touches(centre, vec3(half, .05f, half))) grounds_.push_back(ground);
}

void DrawList::add_lamp(const vec3& position, float range, const vec3& linear_light) {
    if (!frustum_.touches(position, vec3(range))) return;
    patches_.push_back({{position.x, position.z}, vec2(range), linear_light, 0.f});
}

void DrawList::add_glow(const vec3& position, float radius, const vec3& colour) {
    if (!frustum_.touches(position, vec3(radius))) return;
    // Pulled toward the eye, or the lamp's own model would cut it.
    const vec3 centre = position + glm::normalize(eye() - position + vec3(0.f, 1e-6f, 0.f)) * radius * .6f;
    // The eight sides touch the glow's round edge, outside which it adds nothing.
    constexpr float low = .2929f - .002f, high = .7071f + .002f;
    static constexpr std::array<vec2, 8> octagon{
        {{low, 0.f}, {high, 0.f}, {1.f, low}, {1.f, high}, {high, 1.f}, {low, 1.f}, {0.f, high}, {0.f, low}}};
    begin_flat({.shading = FlatShading::glow}, centre);
    add_outline(centre, right() * radius, up() * radius, glow_uv, octagon, premultiplied(vec4(colour, 1.f), true));
}

void DrawList::begin_flat(const FlatStyle& style, const vec3& anchor, int order) {
    const float depth = glm::dot(anchor - eye(), forward());
    flats_.push_back({style, order, std::isnan(depth) ? 0.f : depth, vertices_.size(), 0});
}

void DrawList::add_vertex(const FlatVertex& vertex) {
    vertices_.push_back(vertex);
    ++flats_.back().vertex_count;
}

void DrawList::add_quad(const std::array<FlatVertex, 4>& corners) {
    // Premultiplied, a clear colour leaves what lies below as it is, whatever the texels.
    if (std::ranges::all_of(corners, [](const FlatVertex& corner) { return corner.colour == glm::u8vec4(0); })) return;
    for (const int corner : {0, 2, 3, 0, 3, 1}) add_vertex(corners[corner]);
}

void DrawList::add_quad(const vec3& centre, const vec3& half_right, const vec3& half_up, const vec4& uv,
                        glm::u8vec4 colour, float ink_edge) {
    add_quad({{{centre - half_right - half_up, {uv.x, uv.y, ink_edge}, colour},
               {centre + half_right - half_up, {uv.z, uv.y, ink_edge}, colour},
               {centre - half_right + half_up, {uv.x, uv.w, ink_edge}, colour},
               {centre + half_right + half_up, {uv.z, uv.w, ink_edge}, colour}}});
}

void DrawList::add_outline(const vec3& centre, const vec3& half_right, const vec3& half_up, const vec4& uv,
                           std::span<const vec2> outline, glm::u8vec4 colour) {
    if (outline.size() < 3) return add_quad(centre, half_right, half_up, uv, colour);
    if (colour == glm::u8vec4(0)) return;
    const auto corner = [&](vec2 share) {
        const vec2 place = share * 2.f - 1.f;
        return FlatVertex{centre + half_right * place.x + half_up * place.y,
                          {glm::mix(uv.x, uv.z, share.x), glm::mix(uv.y, uv.w, share.y), 0.f},
                          colour};
    };
    const FlatVertex first = corner(outline[0]);
    for (std::size_t next = 2; next < outline.size(); ++next) {
        add_vertex(first);
        add_vertex(corner(outline[next - 1]));
        add_vertex(corner(outline[next]));
    }
}

void DrawList::finish() {
    std::ranges::stable_sort(flats_, [](const FlatDraw& a, const FlatDraw& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    gather_styles();
    find_hidden_silhouettes();
}

void DrawList::gather_styles() {
    // Each group's box on the screen, in clip units, widened by more than the driver's rounding of a corner; a group
    // with a corner behind the eye may cover any of it.
    constexpr float margin = 1.f / 128.f;
    constexpr std::size_t farthest_look = 64;
    flat_boxes_.clear();
    for (const FlatDraw& flat : flats_) {
        ScreenBox seen;
        for (const FlatVertex& vertex : std::span(vertices_).subspan(flat.first_vertex, flat.vertex_count)) {
            const vec4 clip = world_to_clip_ * vec4(vertex.position, 1.f);
            if (!(clip.w > 0.f)) {
                seen.low = vec2(-std::numeric_limits<float>::max());
                seen.high = vec2(std::numeric_limits<float>::max());
                break;
            }
            seen.low = glm::min(seen.low, vec2(clip) / clip.w - margin);
            seen.high = glm::max(seen.high, vec2(clip) / clip.w + margin);
        }
        flat_boxes_.push_back({seen.low, seen.high});
    }
    const auto overlap = [&](std::size_t a, std::size_t b) {
        return glm::all(glm::lessThan(flat_boxes_[a].low, flat_boxes_[b].high)) &&
               glm::all(glm::lessThan(flat_boxes_[b].low, flat_boxes_[a].high));
    };
    // A group joins the last one before it of its style if no group drawn between them covers any of its pixels: the
    // blends then come out the same in either order, and the device draws neighbours of one style in one call. Then,
    // likewise, a group joins the next one after it.
    flat_order_.clear();
    for (std::size_t index = 0; index < flats_.size(); ++index) flat_order_.push_back(index);
    for (int pass = 0; pass < 2; ++pass) {
        gathered_order_.clear();
        for (const std::size_t index : flat_order_) {
            auto place = gathered_order_.end();
            for (auto earlier = gathered_order_.rbegin(); earlier != gathered_order_.rend(); ++earlier) {
                if (flats_[*earlier].style == flats_[index].style) {
                    place = earlier.base();
                    break;
                }
                if (overlap(*earlier, index) || earlier - gathered_order_.rbegin() == farthest_look) break;
            }
            gathered_order_.insert(place, index);
        }
        std::ranges::reverse(gathered_order_);
        std::swap(flat_order_, gathered_order_);
    }
    gathered_.clear();
    for (const std::size_t index : flat_order_) gathered_.push_back(flats_[index]);
    std::swap(flats_, gathered_);
}

void DrawList::find_hidden_silhouettes() {
    // Only the pieces whose middle lies behind a piece of a revealing model are drawn again, the nearest few of them
    // when a crowd stands there: a silhouette costs nothing until something stands behind the hero, and little then.
    constexpr std::size_t most_pieces = 24;
    revealers_.clear();
    for (const ModelDraw& model : models_) {
        if (!model.in_view || !model.look.reveals_hidden) continue;
        if (const auto seen = screen_box({model.centre, model.extents}, world_to_clip_)) {
            revealers_.push_back({seen->low, seen->high, seen->nearest});
        }
    }
    hidden_.clear();
    if (revealers_.empty()) return;
    RevealerBox all = revealers_.front();
    for (const RevealerBox& revealer : revealers_) {
        all = {glm::min(all.low, revealer.low), glm::max(all.high, revealer.high),
               std::min(all.nearest, revealer.nearest)};
    }
    for (std::size_t index = 0; index < models_.size(); ++index) {
        const ModelDraw& model = models_[index];
        if (!model.in_view || model.look.silhouette.a <= 0.f || model.look.reveals_hidden) continue;
        if (!may_reach({model.centre, model.extents}, world_to_clip_, all.low, all.high, all.nearest)) continue;
        const auto seen = screen_box({model.centre, model.extents}, world_to_clip_);
        if (!seen) continue;
        const vec2 middle = (seen->low + seen->high) * .5f;
        const bool hidden = std::ranges::any_of(revealers_, [&](const RevealerBox& revealer) {
            return seen->farthest > revealer.nearest && glm::all(glm::lessThan(middle, revealer.high)) &&
                   glm::all(glm::lessThan(revealer.low, middle));
        });
        if (hidden) hidden_.push_back({seen->nearest, index});
    }
    if (hidden_.size() > most_pieces) {
        std::ranges::nth_element(hidden_, hidden_.begin() + most_pieces);
        hidden_.resize(most_pieces);
    }
    for (const auto& [depth, index] : hidden_) models_[index].behind_revealer = true;
}

std::array<vec3, 4> DrawList::ground_footprint() const {
    const glm::mat4 clip_to_world = glm::inverse(world_to_clip_);
    const float longest = view_.lighting.fog_start_end_strength.y * 1.1f;
    std::array<vec3, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const vec4 point = clip_to_world * vec4(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, 0.f, 1.f);
        const vec3 ray = glm::normalize(vec3(point) / point.w - eye());
        corners[corner] = eye() + ray * (ray.y < 0.f ? std::min(-eye().y / ray.y, longest) : longest);
        corners[corner].y = 0.f;
    }
    return corners;
}

}  // namespace engine
