#pragma once

#include <optional>
#include <span>

#include "engine/render/drawing/frustum.h"
#include "engine/render/drawing/image.h"
#include "engine/render/voxel/voxel_mesh.h"

namespace engine {

/// How models are lit. Colours are linear; the defaults are the even light of models shown in the interface.
struct Lighting {
    glm::vec3 toward_sun{-.3f, .65f, -.7f};
    glm::vec3 sun{1.2f, 1.05f, .85f};
    glm::vec3 from_sky{.5f, .52f, .72f};
    glm::vec3 from_ground{.32f, .3f, .42f};
    glm::vec3 rim{0.f};
    glm::vec3 fog{0.f};
    glm::vec3 fog_start_end_strength{10.f, 20.f, 0.f};
    glm::vec3 screen_corners{1.f};  // multiplies the picture toward its corners
    /// From the horizon upward, as shown on the screen.
    std::optional<std::array<glm::vec3, 3>> sky;
};

struct ModelLook {
    glm::vec4 tint{1.f};      // linear; an alpha below 1 blends
    glm::vec3 emission{0.f};  // linear light added to every face
    bool lit = true;
    bool grey = false;
    bool casts_shadow = true;
    float contact_shade = 0.f;  // 0..1: how much the ground darkens under it
    /// Where it hides a model with a silhouette, that silhouette is drawn over it.
    bool reveals_hidden = false;
    glm::vec4 silhouette{0.f};  // linear colour and strength; of strength 0, none
};

struct ModelDraw {
    const VoxelMesh* mesh;
    glm::mat4 matrix;
    ModelLook look;
    bool in_view;                  // false when only its shadow is
    bool behind_revealer = false;  // its silhouette may show through a model that reveals what it hides
    glm::vec3 centre{0.f};         // of the box that holds it in the world
    glm::vec3 extents{0.f};
};

/// A flat square of ground at height `height`, coloured by a top-down picture whose alpha holds the baked sunlight.
struct GroundDraw {
    const Image* picture;  // rows of rising z
    glm::vec2 low;         // world x and z
    float size;
    float height;
};

/// A round patch in the top-down light map.
struct GroundPatch {
    glm::vec2 centre;  // world x and z
    glm::vec2 radii;
    glm::vec3 light;  // linear, added
    float shade;      // 0..1
};

enum class FlatShading { picture, grey_picture, text, glow, peephole, vertex_colour };

/// The texture coordinates of a quad with glow shading.
inline const glm::vec4 glow_uv{-1.f, -1.f, 1.f, 1.f};

struct FlatStyle {
    FlatShading shading = FlatShading::picture;
    const Image* image = nullptr;  // plain white without one
    bool hidden_by_models = true;
    glm::vec3 peephole{0.f};  // centre and radius in lengths of the longer screen side; (0.5, 0.5) is the middle

    bool operator==(const FlatStyle&) const = default;
};

struct FlatVertex {
    glm::vec3 position;  // world
    glm::vec3 uv;        // v = 0 at the image's bottom; for text the third value is the distance at which ink ends
    glm::u8vec4 colour;  // premultiplied: alpha 0 adds light
};

/// Blended triangles that are sorted as one.
struct FlatDraw {
    FlatStyle style;
    int order;    // lower is drawn first, whatever the depth
    float depth;  // along the view
    std::size_t first_vertex;
    std::size_t vertex_count;
};

struct ViewSettings {
    glm::mat4 world_to_view{1.f};
    glm::mat4 projection{1.f};
    glm::vec4 viewport{0.f, 0.f, 1.f, 1.f};  // x, y, width and height, as shares of the screen
    std::optional<glm::vec3> clear_colour;
    /// The world has shadows and lamp pools, and its resolution follows the quality level; the interface has neither.
    bool shows_world = false;
    Lighting lighting;
};

glm::u8vec4 premultiplied(const glm::vec4& colour, bool additive = false);

/// Everything that one camera draws in one frame. Renderers fill it, the device draws it.
class DrawList {
public:
    /// Empties the list and keeps its memory.
    void begin(const ViewSettings& view);

    /// Leaves out a model that can be seen neither itself nor by its shadow.
    void add_model(const VoxelMesh& mesh, const glm::mat4& matrix, const ModelLook& look);
    /// Leaves it out when it is out of view.
    void add_ground(const GroundDraw& ground);
    void add_lamp(const glm::vec3& position, float range, const glm::vec3& linear_light);
    /// A soft spot of added light that faces the camera.
    void add_glow(const glm::vec3& position, float radius, const glm::vec3& colour);

    /// Starts a group of triangles that is sorted by the depth of `anchor`.
    void begin_flat(const FlatStyle& style, const glm::vec3& anchor, int order = 0);
    void add_vertex(const FlatVertex& vertex);
    /// Corners in the order lower left, lower right, upper left, upper right. Left out where all four are clear, as it
    /// would change no pixel.
    void add_quad(const std::array<FlatVertex, 4>& corners);
    /// `uv` is left, bottom, right, top.
    void add_quad(const glm::vec3& centre, const glm::vec3& half_right, const glm::vec3& half_up, const glm::vec4& uv,
                  glm::u8vec4 colour, float ink_edge = 0.f);
    /// The part of that quad within a convex `outline`, in shares of it from its lower left; all of it where the
    /// outline is empty.
    void add_outline(const glm::vec3& centre, const glm::vec3& half_right, const glm::vec3& half_up,
                     const glm::vec4& uv, std::span<const glm::vec2> outline, glm::u8vec4 colour);

    /// Puts the flat groups in drawing order and finds the models whose silhouettes may show.
    void finish();

    /// Whether a box, or the shadow that it throws on the ground, is in view.
    bool may_show(const glm::vec3& centre, const glm::vec3& extents) const;

    const ViewSettings& view() const { return view_; }
    const Frustum& frustum() const { return frustum_; }
    const glm::mat4& world_to_clip() const { return world_to_clip_; }
    glm::vec3 eye() const { return view_to_world_[3]; }
    glm::vec3 right() const { return view_to_world_[0]; }
    glm::vec3 up() const { return view_to_world_[1]; }
    glm::vec3 forward() const { return view_to_world_[2]; }
    /// Where the view's four corner rays meet the ground, or end in the fog.
    std::array<glm::vec3, 4> ground_footprint() const;

    std::span<const ModelDraw> models() const { return models_; }
    std::span<const GroundDraw> grounds() const { return grounds_; }
    std::span<const GroundPatch> patches() const { return patches_; }
    std::span<const FlatDraw> flats() const { return flats_; }
    std::span<const FlatVertex> vertices() const { return vertices_; }

private:
    /// Puts groups of one style side by side where that changes no pixel.
    void gather_styles();
    void find_hidden_silhouettes();
    void add_contact_shade(const glm::vec3& centre, const glm::vec3& extents, float strength);

    ViewSettings view_;
    glm::mat4 view_to_world_{1.f};
    glm::mat4 world_to_clip_{1.f};
    Frustum frustum_;
    glm::vec3 shadow_per_height_{0.f};
    std::vector<ModelDraw> models_;
    std::vector<GroundDraw> grounds_;
    std::vector<GroundPatch> patches_;
    std::vector<FlatDraw> flats_;
    std::vector<FlatVertex> vertices_;
    /// Where the pieces of revealing models lie on the screen, in clip units, and how near each comes.
    struct RevealerBox {
        glm::vec2 low;
        glm::vec2 high;
        float nearest;
    };
    std::vector<RevealerBox> revealers_;
    struct FlatBox {
        glm::vec2 low;
        glm::vec2 high;
    };
    std::vector<FlatBox> flat_boxes_;  // where each flat group lies on the screen, in clip units
    std::vector<std::size_t> flat_order_;
    std::vector<std::size_t> gathered_order_;
    std::vector<FlatDraw> gathered_;
    std::vector<std::pair<float, std::size_t>> hidden_;  // the depth and the index of a model behind them
};

}  // namespace engine
