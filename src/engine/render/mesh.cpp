/*
 * Keeps the named meshes, which are voxel models and one quad, and builds triangle meshes at run
 * time. A mesh holds either voxels or corners, and the accessor for the other kind comes back
 * empty.
 */
#include "engine/render/mesh.h"

#include "engine/render/formats/model_file.h"
#include "engine/render/voxel/voxel_grid.h"
#include "engine/render/voxel/voxel_mesh.h"

namespace engine {
namespace {

/// Two voxels a side, so that its middle is at the origin.
formats::BakedModel unit_cube() {
    const VoxelBox box{{-1, -1, -1}, {1, 1, 1}};
    VoxelGrid grid(box);
    // The three bits of the number choose -1 or 0 on each axis: corner 5 is the voxel (-1, 0, -1).
    for (int corner = 0; corner < 8; ++corner)
        grid.set({-(corner & 1), -(corner >> 1 & 1), -(corner >> 2)}, voxel_solid | 0xffffff);
    return {"cube", .5f, box, grid.mesh()};
}

Asset<Mesh> unit_quad() {
    const std::array<Vec3, 4> positions{{{-.5f, .5f, 0.f}, {.5f, .5f, 0.f}, {-.5f, -.5f, 0.f}, {.5f, -.5f, 0.f}}};
    const std::array<Vec2, 4> uvs{{{0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}}};
    return Mesh::build(positions, uvs, std::array{0, 1, 2, 2, 1, 3});
}

}  // namespace

Asset<Mesh> Mesh::find(std::string_view name) {
    static const auto meshes = [] {
        std::map<std::string, Asset<Mesh>, std::less<>> all{{"quad", unit_quad()}};
        auto models = formats::decode_models(Content::file(formats::model_file_name).value_or(""));
        models.push_back(unit_cube());
        for (formats::BakedModel& model : models) {
            const auto mesh = std::make_shared<Mesh>();
            mesh->voxels_ = std::make_shared<VoxelMesh>(std::move(model.quads), model.box, model.voxel_size);
            mesh->bounds_ = Bounds::between(mesh->voxels_->low, mesh->voxels_->high);
            // emplace keeps an entry that is already there, so the built-in quad wins over a model
            // of that name, while a model named "cube" wins over the unit cube, which comes last.
            all.emplace(model.name, mesh);
        }
        return all;
    }();
    const auto found = meshes.find(name);
    return found == meshes.end() ? nullptr : found->second;
}

const VoxelMesh* Mesh::unshaded_voxels() const {
    if (!voxels_) return nullptr;
    // Meshes are shared and this method is const, so call_once lets several threads ask at the
    // same time.
    std::call_once(unshaded_once_, [this] {
        unshaded_ = std::make_shared<VoxelMesh>(VoxelGrid::unshaded(voxels_->quads, voxels_->box), voxels_->box,
                                                voxels_->voxel_size);
    });
    return unshaded_.get();
}

Asset<Mesh> Mesh::build(std::span<const Vec3> positions, std::span<const Vec2> uvs, std::span<const int> triangles) {
    const auto mesh = std::make_shared<Mesh>();
    // Indices left over after the last full triangle are dropped: of 7, 6 are used.
    for (const int signed_index : triangles.first(triangles.size() / 3 * 3)) {
        // A negative index turns into a huge one, so a single comparison catches both ends.
        const auto index = static_cast<std::size_t>(signed_index);
        if (index >= positions.size())
            throw Fault(fmt::format("a triangle names vertex {} of {}", signed_index, positions.size()));
        mesh->corners_.push_back({positions[index], index < uvs.size() ? uvs[index] : Vec2()});
    }
    // Starting at a vertex keeps the box from also taking in a point that isn't part of the mesh.
    if (!positions.empty()) mesh->bounds_.center = positions.front();
    for (const Vec3& position : positions) mesh->bounds_ = mesh->bounds_.merged({position});
    return mesh;
}

}  // namespace engine
