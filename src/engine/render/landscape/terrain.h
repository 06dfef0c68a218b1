#pragma once

#include "engine/render/drawing/image.h"
#include "engine/render/landscape/theme.h"

namespace engine {

/// A grid of symbols read through a theme. Points are (x, z) in cells from the grid's corner of lowest x and z; the
/// terrain goes on without end beyond the grid.
class Terrain {
public:
    /// `rows` run from the highest z to the lowest. Throws ContentError for a symbol or name that the theme lacks.
    Terrain(const std::vector<std::string>& rows, const Theme& theme);

    const Theme& theme() const { return theme_; }
    Vec2i size() const { return size_; }
    const CellKind& kind(Vec2i cell) const { return *cell_at(cell).kind; }
    const CellKind& kind_under(Vec2 point) const { return kind(Vec2i(glm::floor(point))); }
    /// Surfaces meet in ragged lines, a little to either side of the cells' borders.
    const Surface& surface(Vec2 point) const;

    /// The top of the ground of a square of cells as seen from above, a texel to a voxel, in rows of rising z from
    /// `first_cell`. Alpha is 255, or 0 where the ground glows.
    Image ground_picture(Vec2i first_cell, int cells_across) const;

    static constexpr int voxels_per_cell = 32;

private:
    struct Cell {
        const CellKind* kind;
        const Surface* surface;
    };

    Cell cell_for(char symbol) const;
    const Cell& cell_at(Vec2i cell) const;
    void check_prop_names() const;

    const Theme& theme_;
    Vec2i size_;
    Cell outside_;
    std::vector<Cell> cells_;
};

}  // namespace engine
