/*
 * Draws the 3D world in two steps. prepare() renders the light map, and the shadow map if there is
 * one, and stores the matrices and scales that lead from the world into them; draw() then shades
 * the ground, the models, the sky and the silhouettes with those maps. So prepare() has to run
 * first, with the same list. It leaves a map's framebuffer and viewport set, and draw() sets
 * neither itself, so the destination must be bound in between. Programs, blending and depth state
 * carry over from one step to the next, which makes their order matter.
 */
#include "engine/render/gl/world_pass.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// How high above the ground a surface may lie and still count when the maps' area is measured.
constexpr float tallest_receiver = 1.5f;

// A rectangle in a map's flattened coordinates, in world units, not texels.
struct Area {
    vec2 low;
    vec2 size;
};

/// The area of a map that covers what the view shows. It moves in whole texels, so that edges do not crawl.
template <class Flatten>
Area map_area(const DrawList& list, int texels, Flatten flatten) {
    // Starts inside out, so the first point sets both bounds.
    vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const vec3& corner : list.ground_footprint()) {
        // The share of the way from the ground to the eye at which a sight line reaches the
        // tallest receiver: with the eye at height 10 it is .15, which is height 1.5. An eye below
        // that height is capped at 1, the eye itself, and the .01 keeps the division finite.
        const float rise = std::min(tallest_receiver / std::max(list.eye().y, .01f), 1.f);
        for (const vec3& point : {corner, glm::mix(corner, list.eye(), rise), corner + vec3(0.f, .5f, 0.f)}) {
            low = glm::min(low, flatten(point));
            high = glm::max(high, flatten(point));
        }
    }
    // Sizes round up to whole units, so a texel keeps its size while the view changes a little. An
    // extent of 3.1 to 22.4 is 19.3 long, 19.55 with the margin, so 20; over 1024 texels each is
    // about .0195. Centred, the low edge falls at 2.75 and snaps down to 2.734, and 22.734 still
    // covers the far end. The margin makes up for that snap while a texel is smaller than .125.
    const vec2 size = glm::ceil(high - low + .25f), texel = size / static_cast<float>(texels);
    return {glm::floor((low + high - size) * .5f / texel) * texel, size};
}

}  // namespace

// The flags print as 0 or 1, as `#if` needs them. FACE_COLOURS has to follow the same condition as
// Faces::by_colour in WorldPass's constructor, or the shader would look for colours where the
// faces do not carry them.
std::string model_definitions(bool depth_only, bool world, const QualitySettings& quality) {
    // Faces merged only where their colours are alike carry their colour in their corners.
    return fmt::format(
        "#define DEPTH_ONLY {:d}\n#define WORLD {:d}\n#define PER_PIXEL {:d}\n#define SHADOW_TAPS {}\n#define "
        "SHADOW_MAP_SIZE {}\n#define FACE_COLOURS {:d}\n",
        depth_only, world, quality.light_per_pixel, quality.shadow_taps, quality.shadow_map_size,
        quality.light_per_pixel && quality.samples > 0);
}

// Makes the program current, which the uniform calls here and those that callers add afterwards
// depend on. Uniforms that a program does not have, such as the ground's missing from_sky, are
// passed over.
void set_lighting(const Program& program, const DrawList& list) {
    const Lighting& lighting = list.view().lighting;
    program.use();
    program.set("world_to_clip", list.world_to_clip());
    program.set("eye", list.eye());
    program.set("toward_sun", lighting.toward_sun);
    // Opposite the sun across the ground and slightly raised: a sun toward (.6, .8, 0) gives about
    // (-.99, .16, 0). The .1 also leaves something to normalise when the sun stands straight
    // overhead. draw_ground() repeats this formula and has to agree with it.
    program.set("toward_rim", glm::normalize(vec3(-lighting.toward_sun.x, .1f, -lighting.toward_sun.z)));
    program.set("sun", lighting.sun);
    program.set("from_sky", lighting.from_sky);
    program.set("from_ground", lighting.from_ground);
    program.set("rim", lighting.rim);
    program.set("fog", lighting.fog);
    program.set("fog_range", lighting.fog_start_end_strength);
    program.set("screen_corners", lighting.screen_corners);
}

WorldPass::WorldPass(const QualitySettings& quality, glm::ivec2 screen_size, ModelPass& models,
                     DrawStatistics& statistics)
    : models_(models),
      statistics_(statistics),
      model_program_(shaders::model, model_definitions(false, true, quality)),
      light_map_(quality.light_map_size, GL_RGBA8, light_map_unit),
      patch_program_(shaders::ground_patch, "#define POINTS 0\n"),
      point_patch_program_(shaders::ground_patch, "#define POINTS 1\n"),
      ground_program_(shaders::ground, model_definitions(false, true, quality)),
      faces_(!quality.light_per_pixel ? Faces::baked
             : quality.samples > 0    ? Faces::by_colour
                                      : Faces::whole) {
    // Without multisampling and at full resolution there is no target at all. Sizes round up, so
    // 1281 by 721 at half resolution becomes 641 by 361.
    if (quality.samples > 0 || quality.world_resolution < 1.f) {
        target_.emplace(glm::ivec2(glm::ceil(vec2(screen_size) * quality.world_resolution)), quality.samples);
    }
    // The map and its program are made together, so later code tests only the map before using
    // both.
    if (quality.shadow_map_size > 0) {
        shadow_map_.emplace(quality.shadow_map_size, GL_DEPTH_COMPONENT16, shadow_unit);
        shadow_program_.emplace(shaders::model, model_definitions(true, true, quality));
    }
    // The second number is the upper limit. The values set beforehand stand if the query writes
    // nothing.
    GLfloat point_sizes[2] = {1.f, 1.f};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, point_sizes);
    largest_point_ = point_sizes[1];
    // The vertex array remembers the attribute pointers and the index buffer, so drawing patches
    // later only needs this array bound. The buffers are still empty, which is fine: the array
    // refers to them by name, and upload() replaces their contents under the same names.
    glBindVertexArray(patch_layout_);
    glBindBuffer(GL_ARRAY_BUFFER, patch_buffer_);
    // Four floats are read from `centre` onward and the shader takes the last two as the radii, so
    // the radii have to follow the centre directly in GroundPatch. The same holds for the light
    // and its shade.
    set_attribute(0, 4, GL_FLOAT, false, sizeof(GroundPatch), offsetof(GroundPatch, centre));
    set_attribute(1, 4, GL_FLOAT, false, sizeof(GroundPatch), offsetof(GroundPatch, light));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, patch_indices_);
}

void WorldPass::prepare(const DrawList& list) {
    draw_light_map(list);
    if (shadow_map_) draw_shadow_map(list);
}

void WorldPass::draw_light_map(const DrawList& list) {
    const Area area = map_area(list, light_map_.size(), [](const vec3& point) { return vec2(point.x, point.z); });
    // Packed as scale in xy and offset in zw. With a low corner of (-10, 5) and a size of 20, the
    // scale is .05 and the offset (.5, -.25), so x = 0 lands at .5 and z = 5 at 0.
    world_to_light_map_ = vec4(1.f / area.size, -area.low / area.size);

    light_map_.begin_drawing();
    glBindVertexArray(patch_layout_);
    // A patch is one point, which a software driver takes for much less than two triangles. The driver leaves out a
    // point whose middle lies off the map and draws none wider than its largest, so those patches have four corners
    // each, in one list of triangles: a software driver sets up each instance of a draw on its own, and a crowd's
    // frame has thousands of patches.
    const vec2 texels_per_unit = vec2(world_to_light_map_) * static_cast<float>(light_map_.size());
    const vec2 map_offset(world_to_light_map_.z, world_to_light_map_.w);
    patch_vertices_.clear();
    point_patches_.clear();
    for (const GroundPatch& patch : list.patches()) {
        const vec2 place = patch.centre * vec2(world_to_light_map_) + map_offset;
        // Half the patch's width and height in texels, as the point shader works them out for its
        // size.
        const vec2 half_sides = patch.radii * texels_per_unit;
        // The shader divides by both half sides to find the stretch, so a patch with a zero radius
        // must not become a point. At 25.6 texels per unit, radii of (1, .5) give a point 51.2
        // texels wide, allowed only if the largest is above 52.2.
        const bool as_point = glm::all(glm::greaterThan(place, vec2(0.f))) &&
                              glm::all(glm::lessThan(place, vec2(1.f))) &&
                              glm::all(glm::greaterThan(half_sides, vec2(0.f))) &&
                              2.f * std::max(half_sides.x, half_sides.y) < largest_point_ - 1.f;
        if (as_point) {
            point_patches_.push_back(patch);
        } else {
            // The four copies are identical; the shader tells the corners apart by the low two
            // bits of gl_VertexID. That works only if each patch starts at a multiple of four,
            // which is why these go first in the buffer and the points after them.
            for (int corner = 0; corner < 4; ++corner) patch_vertices_.push_back(patch);
        }
    }
    // Counted before the points are appended, since the count also says where the points begin.
    const std::size_t quads = patch_vertices_.size() / 4;
    patch_vertices_.insert(patch_vertices_.end(), point_patches_.begin(), point_patches_.end());
    upload<GroundPatch>(GL_ARRAY_BUFFER, patch_buffer_, patch_vertices_, GL_STREAM_DRAW);
    // The indices depend only on a patch's position, so they are kept between frames and rebuilt
    // only when too few. Doubling makes rebuilds rare: with 100 indexed, a need for 101 makes 200.
    if (quads > indexed_patches_) {
        indexed_patches_ = std::max(quads, indexed_patches_ * 2);
        std::vector<GLuint> indices;
        indices.reserve(indexed_patches_ * 6);
        for (GLuint first = 0; first < indexed_patches_ * 4; first += 4) {
            // Two triangles share the edge from corner 1 to corner 2. The second patch gets 4, 5,
            // 6, 6, 5, 7.
            for (const GLuint corner : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(first + corner);
        }
        // Binding an index buffer changes the bound vertex array, so this relies on patch_layout_
        // still being bound.
        upload<GLuint>(GL_ELEMENT_ARRAY_BUFFER, patch_indices_, indices, GL_STATIC_DRAW);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // Lamp colours add up while alpha keeps its maximum, for which GL disregards the blend
    // factors.
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    // Adding and keeping the deepest shade, the patches come out the same in any order.
    if (quads > 0) {
        patch_program_.use();
        patch_program_.set("world_to_light_map", world_to_light_map_);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
        ++statistics_.draw_calls;
    }
    if (!point_patches_.empty()) {
        point_patch_program_.use();
        point_patch_program_.set("world_to_light_map", world_to_light_map_);
        point_patch_program_.set("texels_per_unit", texels_per_unit);
        // Skips the vertices of the four-cornered patches, which lie ahead of the points.
        glDrawArrays(GL_POINTS, static_cast<GLint>(quads * 4), static_cast<GLsizei>(point_patches_.size()));
        ++statistics_.draw_calls;
    }
    // Resets the equation for both colour and alpha, then returns to blending for premultiplied
    // colours. Blending itself stays enabled.
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Looks along the sunlight with a parallel projection fitted to the view, and draws depths only.
void WorldPass::draw_shadow_map(const DrawList& list) {
    constexpr float half_depth = 14.f;
    const vec3 toward_sun = list.view().lighting.toward_sun;
    // A view matrix cannot be built when its up direction runs along the line of sight, so a sun
    // almost overhead takes the z axis instead.
    const vec3 up = std::abs(toward_sun.y) > .99f ? vec3(0.f, 0.f, 1.f) : vec3(0.f, 1.f, 0.f);
    const glm::mat4 sun_view = glm::lookAt(vec3(0.f), -toward_sun, up);
    const Area area =
        map_area(list, shadow_map_->size(), [&](const vec3& point) { return vec2(sun_view * vec4(point, 1.f)); });
    // How far the eye lies along the light's direction; the depth range reaches 14 units to either
    // side. With the sun straight up and the eye at height 10 this is -10, and the map holds
    // heights from -4 to 24. Rounding keeps the range still while the eye moves a little.
    const float middle = std::round(-glm::dot(list.eye(), toward_sun));
    const vec2 high = area.low + area.size;
    // Used twice: as the clip matrix when the map is drawn, and by the shaders of the world to
    // find a point's place in it. Both must be the same matrix, or shadows would shift.
    world_to_shadow_ =
        glm::ortho(area.low.x, high.x, area.low.y, high.y, middle - half_depth, middle + half_depth) * sun_view;

    shadow_map_->begin_drawing();
    shadow_program_->use();
    shadow_program_->set("world_to_clip", world_to_shadow_);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more so on slanting faces, so that lit faces do
    // not shade themselves. It is switched off again below, as it would also shift the depths of
    // the world drawn next.
    glPolygonOffset(1.5f, 2.f);
    models_.draw_shadow_casters(list);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Needs the maps and matrices that prepare() left.
void WorldPass::draw(const DrawList& list) {
    set_lighting(model_program_, list);
    model_program_.set("world_to_light_map", world_to_light_map_);
    model_program_.set("world_to_shadow", world_to_shadow_);
    // Every sampler needs a unit of its own. They all start at unit 0, and GL refuses a draw in
    // which samplers of different types share a unit.
    model_program_.set("light_map", light_map_unit);
    model_program_.set("shadow_map", shadow_unit);
    model_program_.set("creases", crease_unit);
    model_program_.set("colours", colour_unit);
    // First of the solid things, and handed on at once: a software driver shades the ground, most of the picture,
    // while the main thread sends the models, rather than after them while it waits. Whatever is seen through is then
    // blended over the ground that lies behind it.
    if (!list.grounds().empty()) {
        draw_ground(list);
        glFlush();
    }
    // The ground has switched to its own program, so the models' is made current again. The
    // uniforms set above were kept with it.
    model_program_.use();
    models_.draw_visible(list, !shadow_map_, faces_);
    glFlush();
    // After the models, so the depths already written can hide the sky behind them.
    if (list.view().lighting.sky) draw_sky(list);
    // Over everything solid, with the models' own program again.
    model_program_.use();
    models_.draw_silhouettes(list, faces_);
}

// Runs when the cache first meets an image. It binds to the picture unit itself, leaving the maps'
// units alone.
WorldPass::GroundPicture::GroundPicture(const Image& image) {
    glActiveTexture(GL_TEXTURE0 + picture_unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.texels.data());
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, direction, GL_CLAMP_TO_EDGE);
    }
    // A texel is a voxel, and stays one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // The minifying filter above also reads no smaller levels, and must not: only level 0 is
    // uploaded, and with GL's default filter the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Does once, for a face that looks straight up, what the model shader does for each normal, so
// that both come out alike.
void WorldPass::draw_ground(const DrawList& list) {
    const Lighting& lighting = list.view().lighting;
    const vec3 toward_rim = glm::normalize(vec3(-lighting.toward_sun.x, .1f, -lighting.toward_sun.z));
    set_lighting(ground_program_, list);
    // For an upward normal the mix of ground and sky light is all sky, and the rim's share is just
    // the height of its direction.
    ground_program_.set("ambient", lighting.from_sky + lighting.rim * std::max(toward_rim.y, 0.f));
    // A sun below the horizon gives no light rather than a negative amount.
    ground_program_.set("sunlight", lighting.sun * std::max(lighting.toward_sun.y, 0.f));
    ground_program_.set("world_to_shadow", world_to_shadow_);
    ground_program_.set("picture", picture_unit);
    ground_program_.set("light_map", light_map_unit);
    ground_program_.set("shadow_map", shadow_unit);
    // Set in full because the light map leaves blending enabled, and the ground has to write its
    // depth for what is drawn after it.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The shader makes its corners from gl_VertexID, so the vertex array carries no attributes.
    glBindVertexArray(no_attributes_);
    for (const GroundDraw& ground : list.grounds()) {
        glActiveTexture(GL_TEXTURE0 + picture_unit);
        // The first use of a picture uploads it, and each use marks it as needed in this frame.
        glBindTexture(GL_TEXTURE_2D, ground_pictures_.of(*ground.picture).texture);
        ground_program_.set("square", vec4(ground.low, ground.size, ground.height));
        const vec2 to_map(world_to_light_map_);
        // Joins two steps, from the square to the world and from there to the light map. With a
        // map scale of .05 and an offset of .5, a square from -16 with size 32 gets scale 1.6 and
        // offset -.3: its far edge lands at 1.3, as world 16 does.
        ground_program_.set(
            "place_to_light_map",
            vec4(to_map * ground.size, ground.low * to_map + vec2(world_to_light_map_.z, world_to_light_map_.w)));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++statistics_.draw_calls;
        statistics_.triangles += 2;
    }
}

// The program is built when a sky is first drawn, so a run without one never links it. The caller
// has to check that the lighting has a sky, since it is dereferenced here unchecked.
void WorldPass::draw_sky(const DrawList& list) {
    if (!sky_program_) sky_program_.emplace(shaders::sky);
    const auto& [horizon, middle, zenith] = *list.view().lighting.sky;
    sky_program_->use();
    // The shader turns points of the screen back into points of the world, and subtracts the eye
    // to get its rays.
    sky_program_->set("clip_to_world", glm::inverse(list.world_to_clip()));
    sky_program_->set("eye", list.eye());
    sky_program_->set("horizon", horizon);
    sky_program_->set("middle", middle);
    sky_program_->set("zenith", zenith);
    glBindVertexArray(no_attributes_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics_.draw_calls;
}

}  // namespace engine::gl
