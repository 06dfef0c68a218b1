/*
 * Draws a terrain in square chunks of cells, whose props and lit ground are made when first needed
 * and then kept. For each frame it finds the chunks around what the camera sees, hands their props
 * to the draw list, and adds a ground picture with the static light baked in. Baking looks at the
 * props of neighbouring chunks too, so a chunk may be filled without being drawn itself. The
 * drawing methods are const, yet they fill these caches.
 */
#include "engine/render/landscape/landscape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawing/appearance.h"
#include "engine/render/drawing/quality.h"
#include "engine/render/graphics.h"
#include "engine/render/landscape/ground_light.h"

namespace engine {
namespace {

constexpr int chunk_cells = 4;
// This and the overhang set how far the searches below reach. A prop that exceeds them may vanish
// at the edge of the view, or its shadow may be missing from a neighbouring chunk.
constexpr float tallest_prop = 2.f;
constexpr float widest_overhang = .8f;
constexpr int farthest_cell = 200;

// Returns the first cell of the chunk: x = 10 gives 8, and -3.5 gives -4, because the division
// rounds down. The clamp keeps the loops over chunks short when the view reaches far out.
Vec2i chunk_under(Vec2 point) {
    const Vec2i chunk(floor_to_int(point.x / chunk_cells), floor_to_int(point.y / chunk_cells));
    return glm::clamp(chunk, -farthest_cell / chunk_cells, farthest_cell / chunk_cells) * chunk_cells;
}

void draw_lamp(DrawList& list, const PropLamp& lamp, const Mat4& matrix) {
    Vec3 position = matrix * Vec4(lamp.offset, 1.f);
    // The phase comes from the place, so that no two lamps flicker together.
    const float phase = position.x * 37.f + position.z * 53.f, time = static_cast<float>(std::fmod(Time::now(), 3600.));
    // Each axis swings at its own rate, so the lamp wanders without an obvious loop. Time wraps
    // every hour to stay precise as a float, at the price of one small jump.
    position += lamp.drift * glm::sin(Vec3(.41f, .67f, .53f) * time + Vec3(1.f, 2.f, 3.f) * phase);
    const float flicker = 1.f + .05f * std::sin(time * 7.f + phase) * std::sin(time * 2.3f + phase);
    if (lamp.range > 0.f) list.add_lamp(position, lamp.range, linear(lamp.color) * lamp.intensity * flicker);
    if (lamp.glow <= 0.f) return;
    const Vec3 colour(lamp.color.vector());
    // A drifting lamp gets a fainter halo, with a small pale core added on top.
    list.add_glow(position, lamp.glow * flicker, colour * (lamp.drift > 0.f ? .35f : .6f));
    if (lamp.drift > 0.f) list.add_glow(position, lamp.glow * .35f, colour + .3f);
}

/// Litter this low is part of the ground's picture.
bool is_flat_litter(const PlacedProp& placed) {
    constexpr float flat_height = .07f;
    return placed.prop->small && !placed.prop->lamp && placed.mesh && placed.mesh->voxels() &&
           placed.mesh->bounds().transformed(placed.matrix).max().y <= flat_height;
}

void draw_prop(DrawList& list, const PlacedProp& placed, Vec3 origin) {
    const Prop& prop = *placed.prop;
    Mat4 matrix = placed.matrix;
    matrix[3] += Vec4(origin, 0.f);
    // Comes before the return below, so that a lamp without a mesh still gives light.
    if (prop.lamp) draw_lamp(list, *prop.lamp, matrix);
    if (!placed.mesh || !placed.mesh->voxels() || (prop.small && !prop.lamp && Graphics::quality() == 0) ||
        placed.lies_flat)
        return;
    // The shade around its foot is in the ground's picture. Without a shadow map the creases of a small thing cannot
    // be told apart, and even light lets its faces merge into fewer triangles.
    const bool even_light = prop.small && quality_settings[Graphics::quality()].shadow_map_size == 0;
    list.add_model(even_light ? *placed.mesh->unshaded_voxels() : *placed.mesh->voxels(), matrix,
                   {.casts_shadow = !prop.small});
}

// The same rule as the flag in `draw_prop`, so that the baked ground and the draw list agree on
// what throws a shadow.
bool casts_shadow(const PlacedProp& placed) { return placed.mesh && placed.mesh->voxels() && !placed.prop->small; }

}  // namespace

REGISTER_COMPONENT(Landscape)

const Terrain& Landscape::terrain() const { return terrain_ ? *terrain_ : terrain_.emplace(rows, theme); }

Bounds Landscape::local_bounds() const { return {Vec3(), Vec3(terrain().size().x, 0.f, terrain().size().y)}; }

// Callers hold the returned reference while other chunks are being added, so the container must
// not move its elements.
Landscape::Chunk& Landscape::chunk_at(Vec2i first_cell) const {
    const auto [entry, is_new] = chunks_.try_emplace({first_cell.x, first_cell.y});
    Chunk& chunk = entry->second;
    if (!is_new) return chunk;
    for (int cell = 0; cell < chunk_cells * chunk_cells; ++cell) {
        const Vec2i offset(cell % chunk_cells, cell / chunk_cells);
        std::ranges::copy(dress_cell(terrain(), first_cell + offset, lean), std::back_inserter(chunk.props));
    }
    RandomStream random;
    for (const Extra& extra : extras) {
        // Extras are placed relative to the terrain's middle, cells from its low corner.
        const Vec2 point = extra.at + Vec2(terrain().size()) / 2.f;
        const auto prop = theme.props.find(extra.prop);
        // Checked before asking which chunk the extra belongs to, so a wrong name fails with the
        // first chunk made, wherever the extra stands.
        if (prop == theme.props.end())
            throw ContentError(object().path() + ": the theme has no prop '" + extra.prop + "'");
        if (chunk_under(point) == first_cell) chunk.props.push_back(place_prop(prop->second, point, extra.yaw, random));
    }
    for (PlacedProp& placed : chunk.props) placed.lies_flat = is_flat_litter(placed);
    return chunk;
}

void Landscape::draw(DrawList& list) const {
    if (!list.view().shows_world) return;
    const Vec3 origin = object().position() - local_bounds().extents();
    // Starts from the eye and takes in the visible ground, all in the terrain's space, so props
    // between the camera and that ground are found too.
    Bounds seen{list.eye() - origin};
    for (const Vec3& corner : list.ground_footprint()) seen = seen.merged({corner - origin});
    const Vec3 low = seen.min() - tallest_prop, high = seen.max() + tallest_prop;
    const Vec2i first = chunk_under({low.x, low.z}), last = chunk_under({high.x, high.z});
    for (int z = first.y; z <= last.y; z += chunk_cells) {
        for (int x = first.x; x <= last.x; x += chunk_cells) draw_chunk(list, {x, z}, origin);
    }
}

void Landscape::draw_chunk(DrawList& list, Vec2i first_cell, Vec3 origin) const {
    const Vec3 corner = origin + Vec3(first_cell.x, 0.f, first_cell.y),
               half = Vec3(chunk_cells, 0.f, chunk_cells) / 2.f;
    const Vec3 rise = axis::up * (tallest_prop / 2.f);
    // The box rises to the tallest prop and is .8 wider on each side, since props may lean out of
    // their chunk. Testing before `chunk_at` spares the work of dressing chunks out of sight.
    if (!list.may_show(corner + half + rise, half + rise + Vec3(widest_overhang, 0.f, widest_overhang))) return;

    Chunk& chunk = chunk_at(first_cell);
    for (const PlacedProp& placed : chunk.props) draw_prop(list, placed, origin);
    // A thin slab for the ground alone: where just the tops of props show, no picture is baked.
    if (!list.frustum().touches(corner + half, half + axis::up * .1f)) return;
    // A sun that has moved throws other shadows.
    const Vec3 toward_sun = list.view().lighting.toward_sun;
    // For unit vectors .9995 is a turn of about 1.8 degrees. The comparison is with the sun of the
    // last bake, not of the last frame, so a slow sun adds up until the picture is renewed.
    if (!chunk.ground || glm::dot(chunk.ground_sun, toward_sun) < .9995f) {
        chunk.ground = lit_ground(first_cell, toward_sun);
        chunk.ground_sun = toward_sun;
    }
    // The list gets the picture's address, so the chunk has to stay until the list has been drawn.
    list.add_ground({&*chunk.ground, {corner.x, corner.z}, static_cast<float>(chunk_cells), corner.y});
}

Image Landscape::lit_ground(Vec2i first_cell, const Vec3& toward_sun) const {
    Image picture = terrain().ground_picture(first_cell, chunk_cells);
    const GroundArea area{Vec2(first_cell), 1.f / Terrain::voxels_per_cell, chunk_cells * Terrain::voxels_per_cell};
    // A prop that shades this square stands within its shadow's length of it, toward the sun.
    const Vec2 reach = Vec2(toward_sun.x, toward_sun.z) * (tallest_prop / std::max(toward_sun.y, .05f));
    // The search widens toward the sun alone, plus the overhang all round. With the sun at (.6,
    // .8, 0) the reach is .6 * 2 / .8 = 1.5 toward +x and nothing along z.
    const Vec2 low = area.low + glm::min(reach, 0.f) - widest_overhang,
               high = area.high() + glm::max(reach, 0.f) + widest_overhang;
    const Vec2i first = chunk_under(low), last = chunk_under(high);
    std::vector<ShadowCaster> casters, flat_models;
    for (int z = first.y; z <= last.y; z += chunk_cells) {
        for (int x = first.x; x <= last.x; x += chunk_cells) {
            // This may dress a neighbour, but it does not bake that neighbour's ground, so baking
            // never spreads from chunk to chunk.
            for (const PlacedProp& placed : chunk_at({x, z}).props) {
                const bool flat = placed.lies_flat;
                if (!flat && !casts_shadow(placed)) continue;
                const ShadowCaster model{placed.mesh->voxels(), placed.matrix};
                // The test suits flat models as well, because its box includes the model's own
                // footprint.
                if (may_shade(model, area, toward_sun)) (flat ? flat_models : casters).push_back(model);
            }
        }
    }
    bake_ground_light(picture, area, {casters, flat_models, toward_sun});
    return picture;
}

}  // namespace engine
