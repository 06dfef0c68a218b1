#pragma once

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/quality.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/resource_cache.h"

namespace engine::gl {

/// Draws voxel models, all copies of a mesh at once, leaving out the sides that face away from the viewer.
class ModelPass {
public:
    explicit ModelPass(DrawStatistics& statistics) : statistics_(statistics) {}

    /// Each of these draws with the program in use.
    void draw_shadow_casters(const DrawList& list);
    /// `split_by_facing` spends more draw calls to send fewer triangles. In a view of the world, each pixel's stencil
    /// then says whether a model that reveals what it hides shows there.
    void draw_visible(const DrawList& list, bool split_by_facing);
    /// After `draw_visible`: the silhouettes of the models that a revealing one hides, over it.
    void draw_silhouettes(const DrawList& list);

    void end_frame() { meshes_.end_frame(); }
    void release_unused() { meshes_.keep_last_frames(1); }

private:
    /// One bit for each of the six groups of a mesh's quads.
    using Sides = unsigned;

    struct MeshCopy {
        explicit MeshCopy(const VoxelMesh& mesh);
        Buffer vertices;
        VertexArray layout;
        std::array<int, 7> side_starts{};  // in quads; the last is their number
    };
    struct Instance {
        glm::mat3x4 voxel_to_world;
        glm::vec4 tint;
        glm::vec4 emission_and_mode;
    };
    struct Entry {
        const ModelDraw* model;
        Sides sides;
        bool mirrored;
        std::uint64_t batch;  // entries with the same value are drawn together, lower values first
    };

    /// `viewer` is a point, or a direction with w = 0.
    void enter(const ModelDraw& model, const glm::vec4& viewer, bool split_by_facing);
    enum class Pass { plain, marking, silhouette };  // marking: writes which pixels show a revealing model
    void draw_entries(bool split_by_facing, Pass pass);
    void draw_batch(std::size_t first, std::size_t count, Sides sides, Pass pass);
    void reserve_indices(int quads);

    DrawStatistics& statistics_;
    ResourceCache<MeshCopy> meshes_{300};
    Buffer indices_;
    int indexed_quads_ = 0;
    Buffer instance_buffer_;
    std::vector<Entry> entries_;
    std::vector<Instance> instances_;
};

}  // namespace engine::gl
