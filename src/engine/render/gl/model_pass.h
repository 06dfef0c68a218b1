#pragma once

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/quality.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/resource_cache.h"

namespace engine::gl {

/// The faces that a program that draws models is given.
enum class Faces {
    baked,      // as baked, with the shade of their creases in their corners: for light per vertex
    by_colour,  // merged by colour, with that shade in a texture: multisampling smooths the edges between colours
    whole,      // merged whatever their colours, which are in a texture too: the fewest triangles
};

/// Draws voxel models, all copies of a mesh at once, leaving out the sides that face away from the viewer. A copy so
/// small in view that its voxels are less than a pixel across is drawn from a coarser copy of its mesh.
class ModelPass {
public:
    explicit ModelPass(DrawStatistics& statistics);

    /// Each of these draws with the program in use.
    void draw_shadow_casters(const DrawList& list);
    /// `split_by_facing` spends more draw calls to send fewer triangles. In a view of the world, each pixel's stencil
    /// then says whether a model that reveals what it hides shows there.
    void draw_visible(const DrawList& list, bool split_by_facing, Faces faces);
    /// After `draw_visible`: the silhouettes of the models that a revealing one hides, over it.
    void draw_silhouettes(const DrawList& list, Faces faces);

    void end_frame() {
        last_frame_triangles_ = statistics_.triangles;
        meshes_.end_frame();
        by_colour_meshes_.end_frame();
        whole_meshes_.end_frame();
        coarse_meshes_.end_frame();
    }
    void release_unused() {
        meshes_.keep_last_frames(1);
        by_colour_meshes_.keep_last_frames(1);
        whole_meshes_.keep_last_frames(1);
        coarse_meshes_.keep_last_frames(1);
    }

private:
    /// One bit for each of the six groups of a mesh's quads.
    using Sides = unsigned;

    struct MeshCopy {
        /// `outermost_first` suits a copy that is drawn solid and without multisampling, whose picture it leaves as it
        /// is: a copy that is seen through shows the faces that lie behind others, and with multisampling a few hundred
        /// pixels of a frame, where two triangles of a face meet, came out up to 2% unlike.
        MeshCopy(std::span<const VoxelQuad> quads, bool outermost_first);
        explicit MeshCopy(const VoxelMesh& mesh) : MeshCopy(mesh.quads, false) {}
        Buffer vertices;
        VertexArray layout;
        std::array<int, 9> block_starts{};  // in quads; the last is their number
        bool points_at_instances = false;   // at the start of the pass's buffer of them, once and for all
    };
    /// Faces merged whatever their creases, which it holds in a texture, as it does their colours. Merged whatever
    /// their colours, they also reach over places that the model's own voxels hide from every side.
    struct MergedCopy : MeshCopy {
        MergedCopy(const VoxelMesh& mesh, Faces faces);
        /// The same faces kept to where they show, for a model that is seen through; made when first asked for.
        MeshCopy& seen_through(const VoxelMesh& mesh);
        Faces faces;
        Texture creases;
        Texture colours;
        std::optional<MeshCopy> see_through;

    private:
        MergedCopy(const VoxelMesh& mesh, Faces faces, const std::vector<VoxelQuad>& quads);
    };
    struct ByColourCopy : MergedCopy {
        explicit ByColourCopy(const VoxelMesh& mesh) : MergedCopy(mesh, Faces::by_colour) {}
    };
    struct WholeCopy : MergedCopy {
        explicit WholeCopy(const VoxelMesh& mesh) : MergedCopy(mesh, Faces::whole) {}
    };
    /// Half the voxels across, or the mesh itself where that has no fewer faces.
    struct CoarseCopy {
        explicit CoarseCopy(const VoxelMesh& mesh);
        const VoxelMesh& or_else(const VoxelMesh& mesh) const { return fewer_faces ? coarse : mesh; }
        VoxelMesh coarse;
        bool fewer_faces;
    };
    struct Instance {
        glm::mat3x4 voxel_to_world;
        glm::vec4 tint;
        glm::vec4 emission_and_mode;
        glm::vec4 crease_origin;  // the voxel of the first texel of its textures
    };
    struct Entry {
        const ModelDraw* model;
        const VoxelMesh* mesh;  // the model's, or a coarser copy
        Sides sides;
        bool mirrored;
        std::uint64_t batch;  // entries with the same value are drawn together, lower values first
    };

    /// `viewer` is a point, or a direction with w = 0.
    void enter(const ModelDraw& model, const glm::vec4& viewer, bool split_by_facing, const VoxelMesh& mesh);
    void enter(const ModelDraw& model, const glm::vec4& viewer, bool split_by_facing) {
        enter(model, viewer, split_by_facing, *model.mesh);
    }
    /// The mesh to draw a copy with, in a view whose picture is `pixels_high`.
    const VoxelMesh& mesh_in_view(const ModelDraw& model, const DrawList& list, float pixels_high);
    enum class Pass { plain, marking, silhouette };  // marking: writes which pixels show a revealing model
    void draw_entries(bool split_by_facing, Pass pass, Faces faces);
    void draw_batch(std::size_t first, std::size_t count, Sides sides, bool split_by_facing, Pass pass, Faces faces);
    /// Has the bound layout read the instances from `first` on.
    void point_at_instances(std::size_t first);
    void reserve_indices(int quads);

    DrawStatistics& statistics_;
    ResourceCache<MeshCopy> meshes_{300};
    ResourceCache<ByColourCopy> by_colour_meshes_{300};
    ResourceCache<WholeCopy> whole_meshes_{300};
    ResourceCache<CoarseCopy> coarse_meshes_{300};
    Buffer indices_;
    int indexed_quads_ = 0;
    int last_frame_triangles_ = 0;
    Buffer instance_buffer_;
    /// Where the driver has it, a draw call starts at an instance of its own, so that the layouts need not be pointed
    /// at each batch's instances again, which has a software driver check its whole state anew.
    using DrawFromInstance = void(GL_APIENTRY*)(GLenum, GLsizei, GLenum, const void*, GLsizei, GLuint);
    DrawFromInstance draw_from_instance_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Instance> instances_;
};

}  // namespace engine::gl
