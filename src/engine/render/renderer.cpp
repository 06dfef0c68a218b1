/*
 * Turns each kind of renderer into geometry in a `DrawList`. A draw looks up its sprite or mesh,
 * takes its look from `current_material`, begins a flat batch with a style, a sorting point and
 * `order`, and then adds world-space vertices; voxel meshes go to the list as whole models
 * instead. `local_bounds` feeds the virtual `world_bounds`, on which `bounds`, `is_visible` and
 * the culling in the draws rest. Hollow sprites share one cache of grids, which `prepare` can fill
 * before the first real draw.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/drawing/appearance.h"
#include "engine/render/drawing/picture_mesh.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

/// Lines through the edges of a nine-slice's borders, in shares of its picture.
std::array<std::vector<float>, 2> border_lines(const Sprite& picture) {
    // Border and size are both in units, so their quotient is a share. A picture 1 unit wide with
    // borders of .2 on the left and .3 on the right gets its column lines at .2 and .7.
    const Vec2 low = Vec2(picture.border) / picture.size,
               high = Vec2(picture.border.z, picture.border.w) / picture.size;
    return {std::vector{low.x, 1.f - high.x}, std::vector{low.y, 1.f - high.y}};
}

/// Made when the sprite is first drawn hollow.
const PictureMesh& mesh_of(const Sprite& picture) {
    // The address can serve as the key because sprites live for the whole run. A map never moves
    // its nodes, so the returned reference stays valid while others are added.
    static std::map<const Sprite*, PictureMesh> meshes;
    auto found = meshes.find(&picture);
    if (found == meshes.end()) {
        const auto [columns, rows] = border_lines(picture);
        found = meshes.emplace(&picture, picture_mesh(*picture.image, picture.uv, columns, rows)).first;
    }
    return found->second;
}

/// The style in which a hollow sprite's grid is drawn, from that of its picture.
FlatStyle hollow_style(const FlatStyle& picture_style) {
    // No image is passed on, since the grid's vertices already carry the picture's colours.
    return {FlatShading::vertex_colour, nullptr, picture_style.hidden_by_models};
}

// `take_unprepared` swaps this list for an empty one, so each entry is handed out once. The
// references may have gone null by then.
std::vector<Ref<Renderer>>& unprepared() {
    static std::vector<Ref<Renderer>> renderers;
    return renderers;
}

}  // namespace

REGISTER_COMPONENT(Renderer)

std::vector<Ref<Renderer>> Renderer::take_unprepared() { return std::exchange(unprepared(), {}); }

void Renderer::await_preparation() {
    // Where nothing is drawn, those of earlier scenes would pile up.
    std::erase_if(unprepared(), [](Ref<Renderer> renderer) { return !renderer; });
    unprepared().push_back(Ref<Renderer>(this));
}

Bounds Renderer::bounds() const { return object().is_active_self() ? world_bounds() : Bounds{object().position()}; }

Bounds Renderer::world_bounds() const { return local_bounds().transformed(object().world_matrix()); }

// The layer test comes first and spares the matrix product for cameras that leave this layer out.
bool Renderer::is_visible() const {
    if (!is_running()) return false;
    const Bounds box = world_bounds();
    return std::ranges::any_of(Camera::all(), [&](Ref<Camera> camera) {
        return camera->layers.contains(object().layer()) &&
               Frustum(camera->projection_matrix() * camera->view_matrix()).touches(box.center, box.extents());
    });
}

// One instance serves all renderers that fall back on it, and `shared_material` hands out that
// same instance: a change made through it shows on every one of them.
const std::shared_ptr<Material>& Renderer::default_material() const {
    static const auto unlit = std::make_shared<Material>(Material{.shader = Shader::find("Unlit/Transparent")});
    return unlit;
}

const Material& Renderer::current_material() const {
    return own_material_ ? *own_material_ : material ? *material : *default_material();
}

// An own material leaves only as a copy, so changes to the result do not reach this renderer.
// Otherwise the result is the very object that it draws with, and changes do.
std::shared_ptr<Material> Renderer::shared_material() const {
    if (own_material_) return std::make_shared<Material>(*own_material_);
    return material ? material : default_material();
}

// The own copy has to go, or `current_material` would still prefer it to the new one. References
// from `own_material` end here. Null brings back the default.
void Renderer::set_shared_material(std::shared_ptr<Material> shared) {
    material = std::move(shared);
    own_material_.reset();
}

Material& Renderer::own_material() {
    // Copies whatever is in use, the default included; `material` keeps the shared one untouched.
    if (!own_material_) own_material_ = current_material();
    return *own_material_;
}

REGISTER_COMPONENT(MeshRenderer)

const std::shared_ptr<Material>& MeshRenderer::default_material() const {
    static const auto lit = std::make_shared<Material>();
    return lit;
}

Bounds MeshRenderer::local_bounds() const { return mesh ? mesh->bounds() : Bounds(); }

// A voxel mesh is passed on whole, without a frustum test here. Any other is culled by its world
// box and written out corner by corner at each draw.
void MeshRenderer::draw(DrawList& list) const {
    if (!mesh) return;
    const Material& look = current_material();
    if (mesh->voxels()) {
        ModelLook model = model_look(look);
        model.casts_shadow = cast_shadow;
        model.contact_shade = cast_shadow ? .5f : 0.f;
        model.reveals_hidden = reveals_hidden;
        if (silhouette) model.silhouette = Vec4(linear(*silhouette), silhouette->a);
        return list.add_model(*mesh->voxels(), object().world_matrix(), model);
    }
    const Bounds box = world_bounds();
    if (!list.frustum().touches(box.center, box.extents())) return;
    list.begin_flat(flat_style(look, look.texture ? look.texture->image.get() : nullptr), box.center, order);
    const glm::u8vec4 colour = flat_colour(look);
    // The list takes vertices in threes, so the corners must come as whole triangles. Texture
    // coordinates are scaled before they are shifted: .5 with scale 2 and offset .25 gives 1.25.
    for (const Mesh::Corner& corner : mesh->corners()) {
        list.add_vertex({object().point_to_world(corner.position),
                         Vec3(corner.uv * look.texture_scale + look.texture_offset, 0.f), colour});
    }
}

REGISTER_COMPONENT(SpriteRenderer)

bool SpriteRenderer::has_sprite(std::string_view name) { return find_sprite(name) != nullptr; }

// A pivot of (0, 0) and a size of (2, 1) put the centre at (1, .5). A negative size mirrors the
// sprite: the centre keeps the sign, while the extent must not. An unknown sprite without a size
// of its own gives an empty box.
Bounds SpriteRenderer::local_bounds() const {
    const Sprite* picture = size == Vec2() ? find_sprite(sprite) : nullptr;
    const Vec2 drawn = picture ? picture->size : size;
    return {Vec3((.5f - pivot) * drawn, 0.f), Vec3(glm::abs(drawn), 0.f)};
}

void SpriteRenderer::draw(DrawList& list) const {
    const Sprite* picture = find_sprite(sprite);
    const Bounds box = world_bounds();
    if (!picture || color.a <= 0.f || !list.frustum().touches(box.center, box.extents())) return;

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec2 drawn = size == Vec2() ? picture->size : size;
    const Vec2 low_border(picture->border), high_border(picture->border.z, picture->border.w);
    // How many times the two borders fit into the drawn size. Borders of .1 and .1 in a width of
    // .1 give .5, so each shrinks to .05 and meets the other. The lower limit keeps a picture
    // without borders from dividing by zero.
    const Vec2 room = glm::abs(drawn) / glm::max(low_border + high_border, 1e-6f);
    const Vec2 to_local = glm::sign(drawn) * std::min({border_scale, room.x, room.y});
    const Vec2 low = -pivot * drawn, high = low + drawn;
    const Vec2 low_uv(picture->uv), high_uv(picture->uv.z, picture->uv.w), to_uv = (high_uv - low_uv) / picture->size;
    // Four lines an axis bound the three slices. Only the local ones follow the border's scale;
    // those in the picture stay where its borders are.
    const std::array edges{low, low + low_border * to_local, high - high_border * to_local, high};
    const std::array uvs{low_uv, low_uv + low_border * to_uv, high_uv - high_border * to_uv, high_uv};

    const glm::u8vec4 colour = flat_colour(current_material(), color);
    const FlatStyle style = flat_style(current_material(), picture->image);
    if (hollow && style.shading == FlatShading::picture) {
        // A nine-slice's picture, stretched between the lines of its slices.
        const auto to_local = [&](float share, int axis) {
            // Finds the slice that holds the share and keeps its place within it. With the
            // picture's lines at 0, .25, .75 and 1 and the local ones at 0, .1, .9 and 1, a share
            // of .125 lies halfway through the first slice and lands at .05. A missing border
            // makes a slice without span, which must not divide.
            const float at = glm::mix(uvs[0][axis], uvs[3][axis], share);
            int slice = 0;
            while (slice < 2 && at > uvs[slice + 1][axis]) ++slice;
            const float span = uvs[slice + 1][axis] - uvs[slice][axis];
            const float along = span > 0.f ? std::clamp((at - uvs[slice][axis]) / span, 0.f, 1.f) : 0.f;
            return glm::mix(edges[slice][axis], edges[slice + 1][axis], along);
        };
        const PictureMesh& mesh = mesh_of(*picture);
        const auto [middle_columns, middle_rows] = border_lines(*picture);
        const auto vertex = [&](std::size_t column, std::size_t row) {
            // Both colours run to 255, so one factor of 255 is taken out again: 200 tinted by 128
            // gives 100.
            const Vec4 tinted = Vec4(mesh.colour(column, row)) * Vec4(colour) / 255.f;
            return FlatVertex{
                object().point_to_world({to_local(mesh.columns[column], 0), to_local(mesh.rows[row], 1), 0.f}),
                Vec3(0.f), glm::u8vec4(glm::round(tinted))};
        };
        const auto in_middle = [](const std::vector<float>& lines, std::size_t cell, const std::vector<float>& slice) {
            // Judging by the centre avoids comparing floats that should be equal where a cell ends
            // on a border line.
            const float centre = (lines[cell] + lines[cell + 1]) * .5f;
            return centre > slice[0] && centre < slice[1];
        };
        list.begin_flat(hollow_style(style), object().position(), order);
        for (std::size_t row = 0; row + 1 < mesh.rows.size(); ++row) {
            for (std::size_t column = 0; column + 1 < mesh.columns.size(); ++column) {
                if (mesh.is_clear(column, row)) continue;
                // Both tests must hold: a cell that is in the middle on one axis alone belongs to
                // an edge of the frame.
                if (in_middle(mesh.columns, column, middle_columns) && in_middle(mesh.rows, row, middle_rows)) continue;
                list.add_quad({vertex(column, row), vertex(column + 1, row), vertex(column, row + 1),
                               vertex(column + 1, row + 1)});
            }
        }
        return;
    }
    list.begin_flat(style, object().position(), order);
    // A hollow sprite without borders goes on to the loop below, where it is all middle and draws
    // nothing.
    if (picture->border == Vec4() && !hollow) {
        // Only the part that can show anything.
        const Vec2 middle = (low + high) * .5f, half = (high - low) * .5f;
        // The half axes are differences of transformed points, so they carry the object's turn and
        // scale, and the mirroring of a negative size.
        const Vec3 centre = object().point_to_world(Vec3(middle, 0.f));
        return list.add_outline(centre, object().point_to_world(Vec3(middle.x + half.x, middle.y, 0.f)) - centre,
                                object().point_to_world(Vec3(middle.x, middle.y + half.y, 0.f)) - centre, picture->uv,
                                picture->outline, colour);
    }
    const auto vertex = [&](int column, int row) {
        return FlatVertex{
            object().point_to_world({edges[column].x, edges[row].y, 0.f}), {uvs[column].x, uvs[row].y, 0.f}, colour};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A missing border adds exactly zero to its line, so an exact comparison finds the
            // empty slices.
            if (edges[column].x == edges[column + 1].x || edges[row].y == edges[row + 1].y) continue;
            if (hollow && row == 1 && column == 1) continue;
            list.add_quad(
                {vertex(column, row), vertex(column + 1, row), vertex(column, row + 1), vertex(column + 1, row + 1)});
        }
    }
}

// Repeats the choices of `draw` that lead to the grid, but not its tests of alpha and frustum, as
// the sprite may still be out of sight.
void SpriteRenderer::prepare(DrawList& list) const {
    const Sprite* picture = find_sprite(sprite);
    if (!hollow || !picture) return;
    const FlatStyle style = flat_style(current_material(), picture->image);
    if (style.shading != FlatShading::picture) return;
    mesh_of(*picture);
    // A triangle of no size: the driver builds all that the grid is drawn with, and shades nothing.
    list.begin_flat(hollow_style(style), object().position(), order);
    for (int corner = 0; corner < 3; ++corner) list.add_vertex({object().position(), Vec3(0.f), {}});
}

// `hollow` is read only here. A sprite made hollow later is not listed, and builds its grid at its
// first draw.
void SpriteRenderer::on_create() {
    if (hollow) await_preparation();
}

REGISTER_COMPONENT(LineRenderer)

Bounds LineRenderer::local_bounds() const {
    if (points.empty()) return {};
    // Starts at a point rather than at the origin, which would otherwise always be part of the
    // box.
    Bounds box{points.front()};
    for (const Vec3& point : points) box = box.merged({point});
    return box;
}

// The width is added after the transform because it is in world units. Widths of .1 and .3 move
// each side out by .15, half of the wider.
Bounds LineRenderer::world_bounds() const {
    const Bounds box = use_world_space ? local_bounds() : Renderer::world_bounds();
    return {box.center, box.size + std::max(start_width, end_width)};
}

void LineRenderer::draw(DrawList& list) const {
    // Two points at least also keep `last`, by which `rung` divides, above zero.
    if (points.size() < 2) return;
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) {
        // Clamping lets `rung` ask for neighbours past either end: the first point then takes its
        // direction from the first segment alone.
        const Vec3& stored = points[std::clamp(index, 0, last)];
        return use_world_space ? stored : object().point_to_world(stored);
    };
    const Material& look = current_material();
    const Sprite* picture = find_sprite(sprite);
    const Vec4 uv = picture ? picture->uv : Vec4(0.f, 0.f, 1.f, 1.f);
    const auto rung = [&](int index) {
        const float progress = static_cast<float>(index) / static_cast<float>(last), u = glm::mix(uv.x, uv.z, progress);
        const Vec3 view = list.view().shows_world ? point(index) - list.eye() : list.forward();
        // Square to both the line of sight and the line's direction, so the ribbon turns its face
        // to the viewer. The direction runs from the previous point to the next, which gives the
        // two segments at a joint the same edge.
        const Vec3 across = normalized(glm::cross(view, point(index + 1) - point(index - 1))) *
                            (glm::mix(start_width, end_width, progress) / 2.f);
        const glm::u8vec4 colour = flat_colour(look, lerp_clamped(start_color, end_color, progress));
        return std::array<FlatVertex, 2>{
            {{point(index) - across, {u, uv.y, 0.f}, colour}, {point(index) + across, {u, uv.w, 0.f}, colour}}};
    };
    const Image* image = picture ? picture->image : look.texture ? look.texture->image.get() : nullptr;
    list.begin_flat(flat_style(look, image), world_bounds().center, order);
    for (int index = 0; index < last; ++index) {
        const auto from = rung(index), to = rung(index + 1);
        list.add_quad({from[0], to[0], from[1], to[1]});
    }
}

REGISTER_COMPONENT(Projector)

Bounds Projector::local_bounds() const { return {Vec3(), Vec3(2.f, 0.f, 2.f) * std::abs(orthographic_size)}; }

// Takes only the position from the object; its scale has no effect on the size.
Bounds Projector::world_bounds() const { return {flattened(object().position()), local_bounds().size}; }

void Projector::draw(DrawList& list) const {
    const Sprite* picture = find_sprite(sprite);
    if (!picture) return;
    const Vec3 centre = flattened(object().position()) + axis::up * ground_clearance;
    // Only the object's heading turns the picture. When its right points straight up or down,
    // nothing is left after flattening, and the world's right stands in.
    const Vec3 turned = normalized(flattened(object().right()));
    const Vec3 right = (turned == Vec3() ? axis::right : turned) * orthographic_size;
    // Whatever else is blended stands on the ground, and so lies over it.
    constexpr int under_the_rest = -100;
    list.begin_flat(flat_style(current_material(), picture->image), centre, order + under_the_rest);
    // With `right` along +x the cross product points along +z, which is where the picture's top
    // lies.
    list.add_outline(centre, right, glm::cross(right, axis::up), picture->uv, picture->outline,
                     flat_colour(current_material(), color));
}

}  // namespace engine
