/*
 * Draws a frame's lists into the world's own target, a picture of the screen or the window itself.
 * A frame runs from begin_frame through prepare and draw for its lists to end_frame, after which
 * present or read_picture can hand on the result. A picture in the world's own target is held back
 * as long as it can be, and finish_world_picture puts it on the screen before anything else is
 * drawn there.
 */
#include "engine/render/gl/device.h"

#include <algorithm>

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

void clear_to_black(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Device::Device(glm::ivec2 screen_size) : screen_size_(screen_size), screen_(std::in_place, screen_size, 0, false) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::begin_frame(int quality_level, bool fills_window) {
    // WorldPass is built from the settings of one level, so a new level drops it and the next
    // prepare() of a world view makes another.
    if (std::exchange(quality_level_, quality_level) != quality_level) world_.reset();
    // A multisampled world's picture is resolved into the screen, which the window's format may not match.
    drawing_on_window_ = fills_window && quality_settings[quality_level].samples == 0;
    statistics_ = {};
    prepared_ = nullptr;
    screen_is_blank_ = true;
    screen_depth_used_ = false;
}

void Device::prepare(const DrawList& list) {
    if (!list.view().shows_world) return;
    if (!world_) world_.emplace(quality_settings[quality_level_], screen_size_, models_, statistics_);
    world_->prepare(list);
    // Only the latest list counts as prepared. After prepare(a) and prepare(b) of two world views,
    // draw(a) prepares a again, and then draw(b) does the same for b.
    prepared_ = &list;
    glFlush();
}

void Device::draw(const DrawList& list) { list.view().shows_world ? draw_world(list) : draw_interface(list); }

void Device::draw_world(const DrawList& list) {
    if (prepared_ != &list) prepare(list);
    prepared_ = nullptr;
    // The world's own picture replaces the whole screen, so it can only be used while that is blank.
    const Target* own_target = screen_is_blank_ ? world_->own_target() : nullptr;
    // Only the first world view to use this target in a frame clears it to black; later ones add
    // to the same picture.
    if (own_target && !std::exchange(world_picture_waits_, true)) clear_to_black(own_target->framebuffer());
    if (!own_target) finish_world_picture();
    begin_view(own_target, list);
    world_->draw(list);
    flats_.draw(list);
    // A software driver shades the world while the interface is sent.
    glFlush();
}

void Device::draw_interface(const DrawList& list) {
    finish_world_picture();
    begin_view(nullptr, list);
    if (!list.models().empty()) {
        constexpr QualitySettings unshadowed{.light_per_pixel = true};
        if (!interface_program_)
            interface_program_.emplace(shaders::model, model_definitions(false, false, unshadowed));
        set_lighting(*interface_program_, list);
        interface_program_->set("creases", crease_unit);
        interface_program_->set("colours", colour_unit);
        models_.draw_visible(list, false, Faces::whole);
    }
    flats_.draw(list);
}

glm::ivec4 Device::begin_view(const Target* own_target, const DrawList& list) {
    const ViewSettings& view = list.view();
    const glm::vec2 size(own_target ? own_target->size() : screen_size_);
    // Shares of the target become pixels: (.5, 0, .5, 1) of 1280 by 720 gives (640, 0, 640, 720).
    const glm::ivec4 viewport(glm::round(view.viewport * glm::vec4(size, size)));
    const bool uses_depth = view.shows_world || !list.models().empty();
    if (uses_depth && !own_target && !drawing_on_window_) {
        screen().keep_depth(true);
        screen_depth_used_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, own_target ? own_target->framebuffer() : screen_framebuffer());
    glViewport(viewport.x, viewport.y, std::max(viewport.z, 0), std::max(viewport.w, 0));
    if (uses_depth) {
        // FlatPass turns depth writes off, and glClear obeys that mask, so without this line the
        // old depth would stay.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    if (view.clear_colour) {
        // glClear ignores the viewport, so a view of part of the target needs the scissor to spare
        // the rest.
        set_enabled(GL_SCISSOR_TEST, viewport != glm::ivec4(0, 0, glm::ivec2(size)));
        glScissor(viewport.x, viewport.y, std::max(viewport.z, 0), std::max(viewport.w, 0));
        glClearColor(view.clear_colour->r, view.clear_colour->g, view.clear_colour->b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    return viewport;
}

void Device::finish_world_picture() {
    // Only the first call in a frame goes further; from then on the screen no longer counts as
    // blank.
    if (!std::exchange(screen_is_blank_, false)) return;
    if (std::exchange(world_picture_waits_, false)) {
        world_->own_target()->copy_to(screen_framebuffer(), {0, 0, screen_size_});
    } else {
        clear_to_black(screen_framebuffer());
    }
}

void Device::end_frame() {
    // Covers a frame in which nothing has reached the screen yet: a waiting world picture is
    // copied, and without one the screen turns black.
    finish_world_picture();
    models_.end_frame();
    if (world_) world_->end_frame();
    flats_.end_frame();
    // Kept apart because the next begin_frame may choose otherwise while present() and
    // read_picture() still speak of this frame.
    drawn_on_window_ = drawing_on_window_;
    glFlush();
}

void Device::release_unused() {
    models_.release_unused();
    flats_.release_unused();
    if (world_) world_->release_unused();
    // A window that the frames are drawn into needs no picture of the screen besides.
    if (drawn_on_window_) {
        screen_.reset();
    } else {
        screen().keep_depth(screen_depth_used_);
    }
}

Target& Device::screen() {
    if (!screen_) screen_.emplace(screen_size_, 0, false);
    return *screen_;
}

GLuint Device::screen_framebuffer() { return drawing_on_window_ ? 0 : screen().framebuffer(); }

void Device::present(const glm::ivec4& rectangle) const {
    if (drawn_on_window_) return;
    if (rectangle.x > 0 || rectangle.y > 0) clear_to_black(0);
    screen_->copy_to(0, rectangle);
}

Image Device::read_picture() const {
    Image picture{.width = screen_size_.x, .height = screen_size_.y};
    const std::ptrdiff_t row_bytes = picture.width * 4;
    picture.texels.resize(row_bytes * picture.height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_on_window_ ? 0 : screen_->framebuffer());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
    // OpenGL gives the lowest row first, so the rows are turned upside down in place. With 5 rows,
    // 0 and 4 and then 1 and 3 change places, and row 2 stays.
    for (int row = 0; row < picture.height / 2; ++row) {
        const auto top = picture.texels.begin() + row * row_bytes;
        std::swap_ranges(top, top + row_bytes, picture.texels.end() - (row + 1) * row_bytes);
    }
    return picture;
}

}  // namespace engine::gl
