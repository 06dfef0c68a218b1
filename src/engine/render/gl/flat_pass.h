#pragma once

#include <map>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/quality.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/resource_cache.h"

namespace engine::gl {

/// Draws sprites, texts, lines and particles from back to front; neighbours of one style share a draw call.
class FlatPass {
public:
    explicit FlatPass(DrawStatistics& statistics);

    void draw(const DrawList& list);
    void end_frame() { images_.end_frame(); }
    void release_unused() { images_.keep_last_frames(1); }

private:
    struct ImageCopy {
        explicit ImageCopy(const Image&) {}
        void bind(const Image& image);
        Texture texture;
        std::optional<int> revision;
        glm::ivec2 stored_size{};  // of a picture whose rows came in part
    };

    void apply(const FlatStyle& style, const DrawList& list);

    DrawStatistics& statistics_;
    ResourceCache<ImageCopy> images_{3600};
    std::map<FlatShading, Program> programs_;
    Image white_{.width = 1, .height = 1, .texels = {255, 255, 255, 255}};
    Buffer buffer_;
    VertexArray layout_;
    std::vector<FlatVertex> sorted_;
};

}  // namespace engine::gl
