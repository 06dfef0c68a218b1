#pragma once

#include "engine/render/gl/model_pass.h"

namespace engine::gl {

/// Gives a model program the light of a view.
void set_lighting(const Program& program, const DrawList& list);

/// What the world needs beyond the interface at one quality level: its own picture, the shadow and light maps, the sky.
class WorldPass {
public:
    WorldPass(const QualitySettings& quality, glm::ivec2 screen_size, ModelPass& models, DrawStatistics& statistics);

    /// Null when the world is drawn straight onto the screen.
    const Target* own_target() const { return target_ ? &*target_ : nullptr; }

    /// Draws the maps. Leaves one of them as the framebuffer.
    void prepare(const DrawList& list);
    void draw(const DrawList& list);

    void end_frame() { ground_pictures_.end_frame(); }
    void release_unused() { ground_pictures_.keep_last_frames(1); }

private:
    void draw_light_map(const DrawList& list);
    void draw_shadow_map(const DrawList& list);
    void draw_ground(const DrawList& list);
    void draw_sky(const DrawList& list);

    struct GroundPicture {
        explicit GroundPicture(const Image& image);
        Texture texture;
    };

    ModelPass& models_;
    DrawStatistics& statistics_;
    std::optional<Target> target_;
    Program model_program_;

    MapTarget light_map_;
    Program patch_program_;
    Program point_patch_program_;
    float largest_point_ = 1.f;  // in texels across
    Buffer patch_buffer_;
    VertexArray patch_layout_;
    Buffer patch_indices_;
    std::size_t indexed_patches_ = 0;
    std::vector<GroundPatch> patch_vertices_;  // the corners of those drawn as quads, then the points
    std::vector<GroundPatch> point_patches_;
    glm::vec4 world_to_light_map_{0.f};  // scale and offset of x and z

    std::optional<MapTarget> shadow_map_;
    std::optional<Program> shadow_program_;
    glm::mat4 world_to_shadow_{1.f};

    Program ground_program_;
    ResourceCache<GroundPicture> ground_pictures_{300};

    std::optional<Program> sky_program_;
    VertexArray no_attributes_;
    Faces faces_;
};

std::string model_definitions(bool depth_only, bool world, const QualitySettings& quality);

}  // namespace engine::gl
