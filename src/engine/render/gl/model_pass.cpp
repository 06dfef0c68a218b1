#include "engine/render/gl/model_pass.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "engine/render/voxel/crease_light.h"
#include "engine/render/voxel/voxel_grid.h"

namespace engine::gl {
namespace {

// The faces +x, +y, -z, -x, +z, -y.
constexpr std::array face_of_side{1, 3, 4, 0, 5, 2};

// A mesh's faces lie in blocks of one side each, -y, +x, -z, +y, -x, +z, +y and +x, so that one call draws what a
// raised camera sees of an upright model however it is turned, its top and the one or two sides beside it that face
// the eye; and the first six draw all the sides.
constexpr std::array side_of_block{5, 0, 2, 1, 3, 4, 1, 0};
constexpr int blocks = static_cast<int>(side_of_block.size());

/// The blocks from `first` up to `end`, which hold each of their sides once.
struct BlockRun {
    int first = 0;
    int end = 0;
};

/// The sides that the blocks from `first` up to `end` hold, or none where one of them comes twice.
std::optional<unsigned> sides_of_blocks(int first, int end) {
    unsigned sides = 0;
    for (int block = first; block < end; ++block) {
        const unsigned side = 1u << side_of_block[block];
        if (sides & side) return std::nullopt;
        sides |= side;
    }
    return sides;
}

/// The fewest runs of blocks that hold each of `sides` once and no other.
std::vector<BlockRun> runs_for(unsigned sides) {
    if (!sides) return {};
    std::vector<BlockRun> best;
    const unsigned lowest = sides & (~sides + 1);
    for (int first = 0; first < blocks; ++first) {
        for (int end = first + 1; end <= blocks; ++end) {
            const auto held = sides_of_blocks(first, end);
            if (!held || (*held & ~sides) || !(*held & lowest)) continue;
            std::vector<BlockRun> runs = runs_for(sides & ~*held);
            runs.insert(runs.begin(), {first, end});
            if (best.empty() || runs.size() < best.size()) best = std::move(runs);
        }
    }
    return best;
}

/// The shortest run of blocks that holds all of `sides`, and perhaps others, which the driver then culls.
BlockRun run_around(unsigned sides) {
    BlockRun best{0, 6};
    for (int first = 0; first < blocks; ++first) {
        for (int end = first + 1; end <= blocks; ++end) {
            const auto held = sides_of_blocks(first, end);
            if (held && (*held & sides) == sides && end - first < best.end - best.first) best = {first, end};
        }
    }
    return best;
}

/// How a set of sides is drawn: only those, or in one call with those between them.
struct SideRuns {
    std::vector<BlockRun> exact;
    BlockRun around;
};

const SideRuns& runs_of(unsigned sides) {
    static const auto all = [] {
        std::array<SideRuns, 64> runs;
        for (unsigned set = 0; set < runs.size(); ++set) runs[set] = {runs_for(set), run_around(set)};
        return runs;
    }();
    return all[sides];
}

// A software driver sorts about four thousand triangles a millisecond into tiles, and its shading threads take a part
// as soon as it is handed on; with the ground handed on before the models, they have work from the frame's start, and
// each part more only costs them a waking. A frame of more triangles than a crowd's keeps the main thread busier than
// the shading threads, which would then only take its cores.
constexpr int part_triangles = 4000;
constexpr int most_triangles_in_parts = 18000;

// A copy whose voxels are less than a pixel across on the screen is drawn with voxels twice as large, of at most two
// pixels: the eye cannot tell its shape apart, and the driver sets up fewer triangles.
constexpr float finest_coarse_pixels = 1.f;
constexpr int coarse_step = 2;

struct Vertex {
    glm::i16vec4 voxel;
    glm::i8vec4 normal_and_glow;
    glm::u8vec4 colour_and_openness;
};

void append_corners(const VoxelQuad& quad, std::vector<Vertex>& vertices) {
    glm::i8vec4 normal(0, 0, 0, quad.voxel & voxel_glows ? 1 : 0);
    normal[quad.axis()] = static_cast<std::int8_t>(quad.direction());
    for (const int corner : quad.clockwise_corners()) {
        const VoxelPoint point = quad.corner_point(corner);
        vertices.push_back(
            {{point[0], point[1], point[2], corner},
             normal,
             {quad.voxel >> 16 & 0xff, quad.voxel >> 8 & 0xff, quad.voxel & 0xff, quad.corner_light(corner) * 255.f}});
    }
}

bool is_blended(const ModelDraw& model) { return model.look.tint.a < 1.f; }

/// Whatever their creases, and unless `faces` is by colour whatever their colours, the faces that glow alike merge.
/// With all their colours in the texture and `over_hidden`, they also reach over the places that solid voxels hide.
std::vector<VoxelQuad> merged_faces(const VoxelMesh& mesh, Faces faces, bool over_hidden) {
    if (faces == Faces::by_colour) return VoxelGrid::unshaded(mesh.quads, mesh.box);
    std::vector<VoxelQuad> alike(mesh.quads.begin(), mesh.quads.end());
    for (VoxelQuad& face : alike) face.voxel = voxel_solid | (face.voxel & voxel_glows);
    return VoxelGrid::unshaded(alike, mesh.box, over_hidden);
}

/// Calls `visit` with the place of each voxel behind the quad, counted from the lowest corner of the box.
template <class Visit>
void for_each_voxel_behind(const VoxelQuad& quad, const VoxelBox& box, Visit visit) {
    const int axis = quad.axis(), across = (axis + 1) % 3, along = (axis + 2) % 3;
    VoxelPoint first{quad.origin[0] - box.low[0], quad.origin[1] - box.low[1], quad.origin[2] - box.low[2]};
    first[axis] -= quad.direction() > 0 ? 1 : 0;
    for (int row = 0; row < quad.height; ++row) {
        for (int column = 0; column < quad.width; ++column) {
            VoxelPoint voxel = first;
            voxel[across] += column;
            voxel[along] += row;
            visit(voxel);
        }
    }
}

/// How much lighter or darker a voxel at this place of its model is, so that a merged face still reads as voxels: a
/// share of the grain's range, worked out in the same steps as a pixel did before it was held in the texture.
std::uint8_t voxel_grain(const VoxelPoint& voxel) {
    glm::vec3 hash = glm::fract(glm::vec3(voxel[0], voxel[1], voxel[2]) * .1031f);
    hash += glm::dot(hash, glm::vec3(hash.z, hash.y, hash.x) + 31.32f);
    return static_cast<std::uint8_t>(std::lround(255.f * glm::fract((hash.x + hash.y) * hash.z)));
}

/// The colour of every voxel behind a face of the mesh, from the lowest corner of the box, and in alpha its grain. A
/// voxel that only the faces `drawn` reach over, where solid voxels in front hide them, takes the colour of the nearest
/// of those behind a face: a pixel at the foot of the solid's side, where the depths of the two are all but equal,
/// then shows the side's colour.
std::vector<std::array<std::uint8_t, 4>> voxel_colours(const VoxelMesh& mesh, std::span<const VoxelQuad> drawn,
                                                       const VoxelPoint& size) {
    const auto index_of = [&](const VoxelPoint& voxel) {
        return (static_cast<std::size_t>(voxel[2]) * size[1] + voxel[1]) * size[0] + voxel[0];
    };
    std::vector<std::array<std::uint8_t, 4>> colours(static_cast<std::size_t>(size[0]) * size[1] * size[2]);
    std::vector<bool> coloured(colours.size(), false);
    VoxelPoint voxel;
    for (voxel[2] = 0; voxel[2] < size[2]; ++voxel[2]) {
        for (voxel[1] = 0; voxel[1] < size[1]; ++voxel[1]) {
            for (voxel[0] = 0; voxel[0] < size[0]; ++voxel[0]) {
                colours[index_of(voxel)][3] =
                    voxel_grain({voxel[0] + mesh.box.low[0], voxel[1] + mesh.box.low[1], voxel[2] + mesh.box.low[2]});
            }
        }
    }
    for (const VoxelQuad& quad : mesh.quads) {
        for_each_voxel_behind(quad, mesh.box, [&](const VoxelPoint& voxel) {
            auto& colour = colours[index_of(voxel)];
            colour = {static_cast<std::uint8_t>(quad.voxel >> 16), static_cast<std::uint8_t>(quad.voxel >> 8),
                      static_cast<std::uint8_t>(quad.voxel), colour[3]};
            coloured[index_of(voxel)] = true;
        });
    }
    for (const VoxelQuad& quad : drawn) {
        const int axis = quad.axis();
        for_each_voxel_behind(quad, mesh.box, [&](const VoxelPoint& voxel) {
            if (coloured[index_of(voxel)]) return;
            VoxelPoint front = voxel;
            for (front[axis] += quad.direction(); front[axis] >= 0 && front[axis] < size[axis];
                 front[axis] += quad.direction()) {
                if (!coloured[index_of(front)]) continue;
                const auto& found = colours[index_of(front)];
                auto& colour = colours[index_of(voxel)];
                return void(colour = {found[0], found[1], found[2], colour[3]});
            }
        });
    }
    return colours;
}

/// Binds a new texture of `size` on its unit, a 3D one or with `layers` an array of 2D ones, and leaves the picture
/// unit the active one, as the passes that bind pictures expect.
void load_texture(const Texture& texture, Unit unit, const VoxelPoint& size, bool layers, const void* texels,
                  GLenum filter) {
    const GLenum target = layers ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_3D;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(target, 0, layers ? GL_R8 : GL_RGBA8, size[0], size[1], size[2], 0, layers ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, texels);
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(target, direction, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glActiveTexture(GL_TEXTURE0 + picture_unit);
}

/// The light of the creases as layers of one channel, which are filtered on two axes rather than three: those across
/// x, then those across y and z, each with its longer side across the texture, as long and wide as the largest.
void load_crease_layers(const Texture& texture, const CreaseLight& light) {
    VoxelPoint size{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
        const int across = light.size[(axis + 1) % 3], along = light.size[(axis + 2) % 3];
        size[0] = std::max(size[0], std::max(across, along));
        size[1] = std::max(size[1], std::min(across, along));
        size[2] += light.size[axis];
    }
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(size[0]) * size[1] * size[2], 255);
    auto texel = texels.begin();
    for (int axis = 0; axis < 3; ++axis) {
        const int across = (axis + 1) % 3, along = (axis + 2) % 3;
        const bool turned = light.size[along] > light.size[across];
        VoxelPoint at;
        for (at[axis] = 0; at[axis] < light.size[axis]; ++at[axis], texel += size[0] * size[1]) {
            for (at[along] = 0; at[along] < light.size[along]; ++at[along]) {
                for (at[across] = 0; at[across] < light.size[across]; ++at[across]) {
                    texel[turned ? at[across] * size[0] + at[along] : at[along] * size[0] + at[across]] =
                        light.at(axis, at);
                }
            }
        }
    }
    load_texture(texture, crease_unit, size, true, texels.data(), GL_LINEAR);
}

bool has_extension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index)), name) == 0) return true;
    }
    return false;
}

}  // namespace

ModelPass::ModelPass(DrawStatistics& statistics) : statistics_(statistics) {
    if (has_extension("GL_EXT_base_instance")) {
        draw_from_instance_ =
            reinterpret_cast<DrawFromInstance>(SDL_GL_GetProcAddress("glDrawElementsInstancedBaseInstanceEXT"));
    }
}

ModelPass::MeshCopy::MeshCopy(std::span<const VoxelQuad> quads, bool outermost_first) {
    // Of the faces that look one way, one further out can hide one further in from wherever they show, but never the
    // other way round: drawn outermost first, the hidden ones fail the depth test rather than being shaded twice.
    std::vector<VoxelQuad> in_order(quads.begin(), quads.end());
    if (outermost_first) {
        std::ranges::stable_sort(in_order, std::greater{},
                                 [](const VoxelQuad& quad) { return quad.origin[quad.axis()] * quad.direction(); });
    }
    std::vector<Vertex> corners;
    corners.reserve(quads.size() * 6);
    for (int block = 0; block < blocks; ++block) {
        for (const VoxelQuad& quad : in_order) {
            if (quad.face == face_of_side[side_of_block[block]]) append_corners(quad, corners);
        }
        block_starts[block + 1] = static_cast<int>(corners.size() / 4);
    }
    glBindVertexArray(layout);
    upload<Vertex>(GL_ARRAY_BUFFER, vertices, corners, GL_STATIC_DRAW);
    set_attribute(0, 4, GL_SHORT, false, sizeof(Vertex), offsetof(Vertex, voxel));
    set_attribute(1, 4, GL_BYTE, false, sizeof(Vertex), offsetof(Vertex, normal_and_glow));
    set_attribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, colour_and_openness));
}

ModelPass::MergedCopy::MergedCopy(const VoxelMesh& mesh, Faces faces)
    : MergedCopy(mesh, faces, merged_faces(mesh, faces, true)) {}

ModelPass::MergedCopy::MergedCopy(const VoxelMesh& mesh, Faces faces, const std::vector<VoxelQuad>& quads)
    : MeshCopy(quads, faces == Faces::whole), faces(faces) {
    // A mesh baked in even light has no creases: one open texel stands for them all.
    const bool even = std::ranges::all_of(mesh.quads, [](const VoxelQuad& quad) { return quad.openness == 0xff; });
    const CreaseLight light =
        even ? CreaseLight{.size = {1, 1, 1}, .texels = {{255, 255, 255}}} : crease_light(mesh.quads, mesh.box);
    load_crease_layers(creases, light);
    const VoxelPoint size{mesh.box.size(0), mesh.box.size(1), mesh.box.size(2)};
    load_texture(colours, colour_unit, size, false, voxel_colours(mesh, quads, size).data(), GL_NEAREST);
}

ModelPass::MeshCopy& ModelPass::MergedCopy::seen_through(const VoxelMesh& mesh) {
    if (faces != Faces::whole) return *this;
    if (!see_through) see_through.emplace(merged_faces(mesh, faces, false), false);
    return *see_through;
}

ModelPass::CoarseCopy::CoarseCopy(const VoxelMesh& mesh)
    : coarse(coarser_mesh(mesh, coarse_step)),
      fewer_faces(merged_faces(coarse, Faces::whole, true).size() < merged_faces(mesh, Faces::whole, true).size()) {}

void ModelPass::draw_shadow_casters(const DrawList& list) {
    const glm::vec4 sun(list.view().lighting.toward_sun, 0.f);
    for (const ModelDraw& model : list.models()) {
        if (model.look.casts_shadow && !is_blended(model)) enter(model, sun, false);
    }
    // Colours do not matter to depth.
    draw_entries(false, Pass::plain, Faces::whole);
}

void ModelPass::draw_visible(const DrawList& list, bool split_by_facing, Faces faces) {
    const glm::vec4 viewer = list.view().shows_world ? glm::vec4(list.eye(), 1.f) : glm::vec4(-list.forward(), 0.f);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (const ModelDraw& model : list.models()) {
        if (model.in_view)
            enter(model, viewer, split_by_facing, mesh_in_view(model, list, static_cast<float>(viewport[3])));
    }
    const bool marks_revealers = list.view().shows_world;
    if (marks_revealers) {
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    draw_entries(split_by_facing, marks_revealers ? Pass::marking : Pass::plain, faces);
    glDisable(GL_STENCIL_TEST);
}

void ModelPass::draw_silhouettes(const DrawList& list, Faces faces) {
    const glm::vec4 viewer(list.eye(), 1.f);
    for (const ModelDraw& model : list.models()) {
        if (model.behind_revealer) enter(model, viewer, false);
    }
    if (entries_.empty()) return;
    // Only over a revealing model, and only where it lies in front; each pixel is tinted once, however many pieces
    // of the hidden model overlap there.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    glDepthFunc(GL_GREATER);
    draw_entries(false, Pass::silhouette, faces);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
}

const VoxelMesh& ModelPass::mesh_in_view(const ModelDraw& model, const DrawList& list, float pixels_high) {
    // How far its nearest point lies along the view, as the picture's w.
    const glm::mat4& projection = list.view().projection;
    const float depth = (list.view().world_to_view * glm::vec4(model.centre, 1.f)).z - glm::length(model.extents);
    const float w = projection[2][3] * depth + projection[3][3];
    if (!(w > 0.f)) return *model.mesh;
    const float scale = std::max({glm::length(glm::vec3(model.matrix[0])), glm::length(glm::vec3(model.matrix[1])),
                                  glm::length(glm::vec3(model.matrix[2]))});
    const float pixels = model.mesh->voxel_size * scale * projection[1][1] * pixels_high / 2.f / w;
    return pixels < finest_coarse_pixels ? coarse_meshes_.of(*model.mesh).or_else(*model.mesh) : *model.mesh;
}

void ModelPass::enter(const ModelDraw& model, const glm::vec4& viewer, bool split_by_facing, const VoxelMesh& mesh) {
    const glm::mat3 axes(model.matrix);
    const float volume = glm::determinant(axes);
    if (!(std::abs(volume) > 1e-18f)) return;

    const glm::vec3 local = glm::inverse(axes) * (glm::vec3(viewer) - glm::vec3(model.matrix[3]) * viewer.w);
    Sides sides = 0;
    for (int side = 0; side < 6; ++side) {
        const int axis = face_of_side[side] / 2;
        const bool shows = face_of_side[side] % 2 == 1 ? local[axis] > mesh.low[axis] * viewer.w
                                                       : local[axis] < mesh.high[axis] * viewer.w;
        sides |= Sides{shows} << side;
    }
    // What throws no shadow is mostly ground: drawn late, much of it fails the depth test.
    const std::uint64_t stage = is_blended(model) ? 2 : !model.look.casts_shadow;
    const bool mirrored = volume < 0.f;
    // A revealing model marks the stencil, so it is drawn apart from others of its mesh.
    entries_.push_back({&model, &mesh, sides, mirrored,
                        stage << 62 | std::uint64_t{model.look.reveals_hidden} << 61 | mesh.id.value() << 7 |
                            Sides{mirrored} << 6 | (split_by_facing ? sides : 0)});
}

void ModelPass::draw_entries(bool split_by_facing, Pass pass, Faces faces) {
    // Entries come in the order of the list's models, which a batch keeps: it decides between equal depths.
    std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
        return a.batch != b.batch ? a.batch < b.batch : a.model < b.model;
    });
    instances_.clear();
    for (const Entry& entry : entries_) {
        const ModelLook& look = entry.model->look;
        const VoxelMesh& mesh = *entry.mesh;
        glm::mat4 matrix = entry.model->matrix;
        for (int axis = 0; axis < 3; ++axis) matrix[axis] *= mesh.voxel_size;
        const glm::mat3x4 placed(glm::transpose(matrix));
        const glm::vec4 origin(glm::vec3(mesh.box.low[0], mesh.box.low[1], mesh.box.low[2]) - 1.f, 0.f);
        if (pass == Pass::silhouette) {
            // Unlit and black but for its emission: one flat colour, of the silhouette's strength.
            instances_.push_back(
                {placed, {0.f, 0.f, 0.f, look.silhouette.a}, {glm::vec3(look.silhouette), 1.f}, origin});
            continue;
        }
        instances_.push_back({placed, look.tint, {look.emission, look.grey ? -1.f : look.lit ? 0.f : 1.f}, origin});
    }
    upload<Instance>(GL_ARRAY_BUFFER, instance_buffer_, instances_, GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(pass == Pass::silhouette ? GL_FALSE : GL_TRUE);
    glEnable(GL_CULL_FACE);
    int flushed_at = statistics_.triangles;
    const bool in_parts = last_frame_triangles_ <= most_triangles_in_parts;
    for (std::size_t first = 0, end = 0; first < entries_.size(); first = end) {
        Sides sides = 0;
        while (end < entries_.size() && entries_[end].batch == entries_[first].batch) sides |= entries_[end++].sides;
        if (!sides) continue;
        draw_batch(first, end - first, sides, split_by_facing, pass, faces);
        // A software driver shades only what it has been handed, and sorting a crowd into tiles takes the main thread
        // milliseconds: handed on in parts, the models are shaded while the rest of them is sent.
        if (in_parts && statistics_.triangles - flushed_at >= part_triangles) {
            glFlush();
            flushed_at = statistics_.triangles;
        }
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    entries_.clear();
}

void ModelPass::draw_batch(std::size_t first, std::size_t count, Sides sides, bool split_by_facing, Pass pass,
                           Faces faces) {
    const Entry& entry = entries_[first];
    const VoxelMesh& voxels = *entry.mesh;
    MergedCopy* merged = nullptr;
    if (faces == Faces::by_colour) merged = &by_colour_meshes_.of(voxels);
    if (faces == Faces::whole) merged = &whole_meshes_.of(voxels);
    // What is seen through shows the places that a solid model's faces reach over and hide.
    MeshCopy& mesh = !merged                    ? meshes_.of(voxels)
                     : is_blended(*entry.model) ? merged->seen_through(voxels)
                                                : static_cast<MeshCopy&>(*merged);
    if (merged) {
        glActiveTexture(GL_TEXTURE0 + crease_unit);
        glBindTexture(GL_TEXTURE_2D_ARRAY, merged->creases);
        glActiveTexture(GL_TEXTURE0 + colour_unit);
        glBindTexture(GL_TEXTURE_3D, merged->colours);
        glActiveTexture(GL_TEXTURE0 + picture_unit);
    }
    glBindVertexArray(mesh.layout);
    reserve_indices(mesh.block_starts.back());
    if (!draw_from_instance_) {
        point_at_instances(first);
    } else if (!std::exchange(mesh.points_at_instances, true)) {
        point_at_instances(0);
    }
    glFrontFace(entry.mirrored ? GL_CCW : GL_CW);
    set_enabled(GL_BLEND, pass == Pass::silhouette || is_blended(*entry.model));
    if (pass == Pass::marking) glStencilFunc(GL_ALWAYS, entry.model->look.reveals_hidden ? 1 : 0, 0xff);

    // Drawn in one call, the sides that face away from some of the copies are culled by the driver.
    const SideRuns& runs = runs_of(sides);
    for (const BlockRun& run : split_by_facing ? std::span(runs.exact) : std::span(&runs.around, 1)) {
        const int quads = mesh.block_starts[run.end] - mesh.block_starts[run.first];
        if (quads == 0) continue;
        const auto* const start = reinterpret_cast<const void*>(mesh.block_starts[run.first] * 6 * sizeof(GLuint));
        if (draw_from_instance_) {
            draw_from_instance_(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, start, static_cast<GLsizei>(count),
                                static_cast<GLuint>(first));
        } else {
            glDrawElementsInstanced(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, start, static_cast<GLsizei>(count));
        }
        ++statistics_.draw_calls;
        statistics_.triangles += 2 * quads * static_cast<int>(count);
    }
}

void ModelPass::point_at_instances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(glm::vec4); ++row) {
        set_attribute(3 + row, 4, GL_FLOAT, false, sizeof(Instance), first * sizeof(Instance) + row * sizeof(glm::vec4),
                      1);
    }
}

void ModelPass::reserve_indices(int quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    if (quads <= indexed_quads_) return;
    indexed_quads_ = std::max(quads, 2 * indexed_quads_);
    std::vector<GLuint> indices;
    for (int quad = 0; quad < indexed_quads_; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    upload<GLuint>(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}

}  // namespace engine::gl
