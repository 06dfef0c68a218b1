#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/drawing/image.h"

namespace engine {

/// A smooth picture as the colours at the corners of a grid, as fine as its gradients need and no finer. Drawn as
/// vertex colours it fetches no texels, and the cells where it is clear are not drawn at all.
struct PictureMesh {
    /// Where the grid's lines cross the picture, from 0 to 1 across it and up it.
    std::vector<float> columns, rows;
    /// Premultiplied, for each crossing: the lowest row first, from left to right.
    std::vector<glm::u8vec4> colours;
    /// For each cell, in the same order: whether nothing of the picture shows in it.
    std::vector<bool> clear;

    glm::u8vec4 colour(std::size_t column, std::size_t row) const { return colours[row * columns.size() + column]; }
    bool is_clear(std::size_t column, std::size_t row) const { return clear[row * (columns.size() - 1) + column]; }
};

/// The grid of the part `uv` (left, bottom, right, top) of `image`, which holds four channels. Its lines pass through
/// `breaks_x` and `breaks_y` (shares of the part, such as the edges of a nine-slice's borders); elsewhere, along any
/// line of texels, the colours between two lines differ from the blend of theirs by at most `tolerance` of 255, and
/// inside a cell from its triangles' blend by at most twice that.
PictureMesh picture_mesh(const Image& image, const glm::vec4& uv, const std::vector<float>& breaks_x,
                         const std::vector<float>& breaks_y, int tolerance = 3);

}  // namespace engine
