/*
 * Builds a textured quad from an atlas entry. setBySriteManager finds the entry, gets a renderer,
 * copies the entry's rectangle, size and pivot into the fields, then derives the texture
 * coordinates and the mesh. The order matters: calculateUV needs the texture that add_renderer
 * stores, and the mesh needs the coordinates. _creted_flag is set last there, so makeInit can try
 * again after a failed build. calculateUV and CreateMeshInRunningTime are virtual, and a subclass
 * can pass a finer grid to the same build_grid.
 */
#include "game/foundation/sprites/normal_plane.h"

#include "engine/render/renderer.h"
#include "game/foundation/sprites/sprite_manager.h"
#include "game/foundation/sprites/texture_util.h"

namespace vorn {

REGISTER_COMPONENT(NormalPlane)

void NormalPlane::makeInit() {
    if (_creted_flag) return;
    if (!trim(load_sprite_name).empty()) return setBySriteManager();
    // Without a sprite name no mesh or renderer is made here; the object's own are used, and only
    // the coordinates are worked out.
    calculateUV();
    _creted_flag = true;
}

void NormalPlane::setBySriteManager() {
    const Ref<SpriteManager> registry = SpriteManager::instance();
    if (!registry) return;
    const SpriteManager::IMAGE_INFO* info = registry->searchImageInfo(load_sprite_name);
    if (!info) return Log::warning("[NEED] sprite : {}", std::string_view(load_sprite_name));
    CreateMeshRendererInRunningTime(info->texture_name);
    // No renderer means that no material could be made, as with an unknown shader. Leaving here
    // keeps the quad unbuilt.
    if (!object().get<MeshRenderer>()) return;

    pixel_type = true;
    tx = info->tx;
    ty = info->ty;
    tw = info->tw;
    th = info->th;
    size = {info->size_w, info->size_h};
    pivot = {info->pivot_x, info->pivot_y};
    calculateUV();
    CreateMeshInRunningTime();
    _creted_flag = true;
}

void NormalPlane::CreateMeshRendererInRunningTime(std::string_view texture_name) {
    // A renderer that is there already keeps its material, and `texture` then stays as it was too.
    if (object().get<MeshRenderer>()) return;
    add_renderer(SpriteManager::instance()->createMaterial(shader_name, texture_name, material_color));
}

void NormalPlane::CreateMeshRendererInRunningTime() {
    if (!texture || object().get<MeshRenderer>()) return;
    add_renderer(SpriteManager::make_material(shader_name, texture, material_color));
}

void NormalPlane::add_renderer(std::shared_ptr<Material> material) {
    if (!material) return;
    // Read before the move below, which leaves `material` null.
    texture = material->texture;
    const Ref<MeshRenderer> renderer = object().add<MeshRenderer>();
    renderer->cast_shadow = false;
    renderer->set_shared_material(std::move(material));
}

void NormalPlane::setTextureResource(std::string_view name) { texture = Texture::find(name); }

void NormalPlane::calculateUV() {
    if (!texture) return;
    if (pixel_type) {
        // In pixels, with v counted upwards: tx 64, ty 32, tw 32, th 16 on a 256 by 128 texture
        // give u .25 to .375 and v .625 to .75.
        _gl_tv = TextureUtil::getTV(texture->width, texture->height, tx, ty, tx + tw, ty + th);
    } else {
        const float upper = TextureUtil::getTY(ty);
        _gl_tv = {tx, upper - th, tx + tw, upper};
    }
}

void NormalPlane::CreateMeshInRunningTime() {
    // Positions are relative to the pivot, which lies at the origin: a 32 by 16 quad with its
    // pivot at (10, 4) runs from x -10 to 22 and from y 4 down to -12.
    const std::array<GridLine, 2> columns{{{-GetLeftSize(), _gl_tv.x}, {GetRightSize(), _gl_tv.z}}};
    const std::array<GridLine, 2> rows{{{GetUpSize(), _gl_tv.w}, {-GetDownSize(), _gl_tv.y}}};
    build_grid(columns, rows);
}

void NormalPlane::build_grid(std::span<const GridLine> columns, std::span<const GridLine> rows) {
    const Ref<MeshRenderer> renderer = object().get_or_add<MeshRenderer>();
    if (renderer->mesh) return;

    const int stride = static_cast<int>(columns.size());
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (const GridLine& row : rows) {
        for (const GridLine& column : columns) {
            const int corner = static_cast<int>(positions.size());
            positions.emplace_back(column.position, row.position, 0.f);
            uvs.emplace_back(column.uv, row.uv);
            // The last row and column only close the cells before them. The address test works
            // because both loops go by reference through the spans.
            if (&row == &rows.back() || &column == &columns.back()) continue;
            const int below = corner + stride;
            // Two triangles a cell, sharing a diagonal: a 2 by 2 grid gives 0, 1, 2 and 2, 1, 3.
            triangles.insert(triangles.end(), {corner, corner + 1, below, below, corner + 1, below + 1});
        }
    }
    renderer->mesh = Mesh::build(positions, uvs, triangles);
}

Vec3 NormalPlane::GetVertex(VertexIndex corner) const {
    const bool is_left = corner == VertexIndex::LeftTop || corner == VertexIndex::LeftBottom;
    const bool is_top = corner == VertexIndex::LeftTop || corner == VertexIndex::RightTop;
    return {is_left ? -GetLeftSize() : GetRightSize(), is_top ? GetUpSize() : -GetDownSize(), 0.f};
}

std::optional<float> NormalPlane::getLocalBoundLeft() const { return scaled_bound(-GetLeftSize()); }
std::optional<float> NormalPlane::getLocalBoundRight() const { return scaled_bound(GetRightSize()); }

std::optional<float> NormalPlane::scaled_bound(float extent) const {
    // Scaled but not moved by the object's position: an extent of -10 at scale 2 gives -20.
    if (_creted_flag) return extent * object().local_scale().x;
    Log::error("[FATAL ERROR & CHECK THIS] getBoundLeft: {} maybe mesh & renderer are not created yet!!!",
               object().name());
    return std::nullopt;
}

bool NormalPlane::ChangeColor(Color color) {
    if (!_rend) {
        if (!object().get<Renderer>()) makeInit();
        _rend = object().get<Renderer>();
        if (!_rend) return false;
        if (!_rend->shared_material()->has_property("_Color")) {
            Log::error("[NEED] '_Color' : {}", object().name());
            return false;
        }
    }
    // The shared material may belong to other quads as well, so the tint goes to this renderer's
    // own.
    _rend->own_material().color = color;
    return true;
}

}  // namespace vorn
