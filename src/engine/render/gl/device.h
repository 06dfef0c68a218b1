#pragma once

#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/world_pass.h"

namespace engine::gl {

/// Turns draw lists into a picture of the screen's size. Needs a current OpenGL ES 3.0 context for all its life.
class Device {
public:
    explicit Device(glm::ivec2 screen_size);

    /// A frame that `fills_window`, the window having a depth and a stencil of its own, is drawn straight into it
    /// where its level allows, rather than into a picture that is then copied: a software driver shades that copy
    /// as it would another layer over the whole screen.
    void begin_frame(int quality_level, bool fills_window = false);
    /// Draws the maps that a view of the world needs before its picture and hands them to the driver, which can then
    /// take them on while it still shades the frame before. `draw` of the same list skips them.
    void prepare(const DrawList& list);
    void draw(const DrawList& list);
    /// Hands the rest of the frame to the driver, without waiting for it.
    void end_frame();
    /// Frees the meshes and pictures that the last frame did not show, and the screen's depth if it went unused.
    void release_unused();

    /// Shows the last frame ended in the rectangle (x, y, width, height) of the window, with black around it, unless
    /// it was drawn into the window.
    void present(const glm::ivec4& rectangle) const;
    Image read_picture() const;
    glm::ivec2 screen_size() const { return screen_size_; }
    const DrawStatistics& statistics() const { return statistics_; }

private:
    /// Binds the world's own target, or the screen without one, clears what the view asks for, and returns the
    /// viewport in its pixels.
    glm::ivec4 begin_view(const Target* own_target, const DrawList& list);
    /// The picture of the screen, made again if it was let go.
    Target& screen();
    GLuint screen_framebuffer();
    void draw_world(const DrawList& list);
    void draw_interface(const DrawList& list);
    void finish_world_picture();

    DrawStatistics statistics_;
    glm::ivec2 screen_size_;
    std::optional<Target> screen_;
    ModelPass models_{statistics_};
    FlatPass flats_{statistics_};
    std::optional<WorldPass> world_;
    std::optional<Program> interface_program_;
    int quality_level_ = 0;
    const DrawList* prepared_ = nullptr;
    bool drawing_on_window_ = false;
    bool drawn_on_window_ = false;  // the last frame ended
    bool screen_is_blank_ = true;
    bool world_picture_waits_ = false;
    // A world with a picture of its own and an interface without models need no depth on the screen.
    bool screen_depth_used_ = false;
};

}  // namespace engine::gl
