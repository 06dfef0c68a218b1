#include "engine/render/gl/flat_pass.h"

#include "engine/render/gl/shaders.h"

namespace engine::gl {

void FlatPass::ImageCopy::bind(const Image& image) {
    glBindTexture(GL_TEXTURE_2D, texture);
    if (std::exchange(revision, image.revision) == image.revision) return;

    const bool coloured = image.channels == 4;
    const GLenum format = coloured ? GL_RGBA : GL_RED;
    const std::vector<std::uint8_t> texels = image.load_texels();
    const auto rows = static_cast<GLsizei>(texels.size() / (static_cast<std::size_t>(image.width) * image.channels));
    const glm::ivec2 size(image.width, image.height);
    const bool whole = rows >= image.height;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (whole || std::exchange(stored_size, size) != size) {
        // Given no rows, the driver leaves its memory untouched until they come.
        glTexImage2D(GL_TEXTURE_2D, 0, coloured ? GL_RGBA8 : GL_R8, image.width, image.height, 0, format,
                     GL_UNSIGNED_BYTE, whole ? texels.data() : nullptr);
    }
    if (!whole) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, rows, format, GL_UNSIGNED_BYTE, texels.data());
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, direction, image.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, coloured ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (!coloured) return;
    // Smaller copies than this would mix the sprites of an atlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    glGenerateMipmap(GL_TEXTURE_2D);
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
