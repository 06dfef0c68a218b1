#include "engine/render/gl/flat_pass.h"

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

/// Premultiplied texels of four channels, of which the first `rows` rows are given.
struct Level {
    glm::ivec2 size;
    GLsizei rows;
    const std::uint8_t* texels;
};

/// The next smaller copy, each texel the mean of the four that it covers. A last row or column of its own, on a side
/// of odd length, takes only what there is.
std::vector<std::uint8_t> halved(const Level& level, const glm::ivec2& size, GLsizei rows) {
    std::vector<std::uint8_t> half(static_cast<std::size_t>(size.x) * rows * 4);
    const auto texel = [&](int x, int y) {
        const auto row = static_cast<std::size_t>(std::min(y, level.rows - 1));
        const auto column = static_cast<std::size_t>(std::min(x, level.size.x - 1));
        return level.texels + (row * level.size.x + column) * 4;
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t *a = texel(2 * x, 2 * y), *b = texel(2 * x + 1, 2 * y), *c = texel(2 * x, 2 * y + 1),
                               *d = texel(2 * x + 1, 2 * y + 1);
            std::uint8_t* to = &half[(static_cast<std::size_t>(y) * size.x + x) * 4];
            for (int channel = 0; channel < 4; ++channel)
                to[channel] = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    }
    return half;
}

}  // namespace

void FlatPass::ImageCopy::bind(const Image& image) {
    glBindTexture(GL_TEXTURE_2D, texture);
    if (std::exchange(revision, image.revision) == image.revision) return;

    const bool coloured = image.channels == 4;
    const GLenum format = coloured ? GL_RGBA : GL_RED;
    const std::vector<std::uint8_t> texels = image.load_texels();
    const auto rows = static_cast<GLsizei>(texels.size() / (static_cast<std::size_t>(image.width) * image.channels));
    const glm::ivec2 size(image.width, image.height);
    const bool whole = rows >= image.height;
    // Given no rows, the driver leaves its memory untouched until they come.
    const bool resized = std::exchange(stored_size, size) != size;
    const auto load = [&](GLint level, glm::ivec2 level_size, GLsizei level_rows, const std::uint8_t* data) {
        if (whole || resized) {
            glTexImage2D(GL_TEXTURE_2D, level, coloured ? GL_RGBA8 : GL_R8, level_size.x, level_size.y, 0, format,
                         GL_UNSIGNED_BYTE, whole ? data : nullptr);
        }
        if (!whole)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, level_size.x, level_rows, format, GL_UNSIGNED_BYTE, data);
    };
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    load(0, size, rows, texels.data());
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, direction, image.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, coloured ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (!coloured) return;
    // Smaller copies than this would mix the sprites of an atlas.
    constexpr GLint smallest_level = 2;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallest_level);
    // Made here rather than by the driver: a software driver draws them with shaders of its own, which it compiles on
    // this thread when it first needs them, in every run: up to 200 ms of a frame at the title.
    Level level{size, rows, texels.data()};
    std::vector<std::uint8_t> smaller;
    for (GLint index = 1; index <= smallest_level; ++index) {
        const glm::ivec2 half_size = glm::max(level.size / 2, 1);
        const GLsizei half_rows = std::min(half_size.y, (level.rows + 1) / 2);
        smaller = halved(level, half_size, half_rows);
        level = {half_size, half_rows, smaller.data()};
        load(index, half_size, half_rows, smaller.data());
    }
}

FlatPass::FlatPass(DrawStatistics& statistics) : statistics_(statistics) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    set_attribute(0, 3, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, position));
    set_attribute(1, 3, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    set_attribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(FlatVertex), offsetof(FlatVertex, colour));
}

void FlatPass::draw(const DrawList& list) {
    const std::span<const FlatDraw> flats = list.flats();
    sorted_.clear();
    for (const FlatDraw& flat : flats) {
        const auto vertices = list.vertices().subspan(flat.first_vertex, flat.vertex_count);
        sorted_.insert(sorted_.end(), vertices.begin(), vertices.end());
    }
    glBindVertexArray(layout_);
    upload<FlatVertex>(GL_ARRAY_BUFFER, buffer_, sorted_, GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);

    GLint first_vertex = 0;
    for (auto flat = flats.begin(); flat != flats.end();) {
        const FlatStyle& style = flat->style;
        GLsizei count = 0;
        for (; flat != flats.end() && flat->style == style; ++flat) count += static_cast<GLsizei>(flat->vertex_count);
        if (count == 0) continue;
        apply(style, list);
        glDrawArrays(GL_TRIANGLES, first_vertex, count);
        first_vertex += count;
        ++statistics_.draw_calls;
        statistics_.triangles += count / 3;
    }
}

void FlatPass::apply(const FlatStyle& style, const DrawList& list) {
    auto found = programs_.find(style.shading);
    if (found == programs_.end()) {
        const std::string definitions = "#define SHADING " + std::to_string(static_cast<int>(style.shading)) + "\n";
        found = programs_.try_emplace(style.shading, shaders::flat, definitions).first;
    }
    const Program& program = found->second;
    program.use();
    program.set("world_to_clip", list.world_to_clip());
    if (style.shading == FlatShading::peephole) program.set("peephole", style.peephole);
    const Image& image = style.image ? *style.image : white_;
    images_.of(image).bind(image);
    set_enabled(GL_DEPTH_TEST, style.hidden_by_models && !list.models().empty());
}

}  // namespace engine::gl
