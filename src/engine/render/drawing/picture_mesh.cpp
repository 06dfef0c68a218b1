#include "engine/render/drawing/picture_mesh.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace engine {
namespace {

using glm::vec4;

/// The part of an image that a picture takes, with its lowest row first, in channels from 0 to 255.
class Texels {
public:
    Texels(const Image& image, const vec4& uv) {
        const std::vector<std::uint8_t> page = image.load_texels();
        const int left = static_cast<int>(std::round(uv.x * static_cast<float>(image.width)));
        const int right = static_cast<int>(std::round(uv.z * static_cast<float>(image.width)));
        const int top = static_cast<int>(std::round((1.f - uv.w) * static_cast<float>(image.height)));
        const int bottom = static_cast<int>(std::round((1.f - uv.y) * static_cast<float>(image.height)));
        width_ = std::max(right - left, 1);
        height_ = std::max(bottom - top, 1);
        texels_.reserve(static_cast<std::size_t>(width_) * height_);
        for (int row = 0; row < height_; ++row) {
            const int page_row = std::clamp(bottom - 1 - row, 0, image.height - 1);
            for (int column = 0; column < width_; ++column) {
                const std::size_t at =
                    (static_cast<std::size_t>(page_row) * image.width + std::clamp(left + column, 0, image.width - 1)) *
                    4;
                if (at + 3 >= page.size()) {
                    texels_.emplace_back(0.f);
                    continue;
                }
                texels_.emplace_back(page[at], page[at + 1], page[at + 2], page[at + 3]);
            }
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const vec4& at(int column, int row) const {
        return texels_[static_cast<std::size_t>(std::clamp(row, 0, height_ - 1)) * width_ +
                       std::clamp(column, 0, width_ - 1)];
    }
    /// Where four texels meet, as a filtering sampler reads it; the edges repeat the texels beside them.
    vec4 corner(int column, int row) const {
        return (at(column - 1, row - 1) + at(column, row - 1) + at(column - 1, row) + at(column, row)) * .25f;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<vec4> texels_;
};

float largest_difference(const vec4& a, const vec4& b) {
    const vec4 difference = glm::abs(a - b);
    return std::max(std::max(difference.x, difference.y), std::max(difference.z, difference.w));
}

/// The lines in texels, `first` and `last` among them, that keep every row of texels within `tolerance` of the blend
/// between the two lines on either side. `texel(along, across)` reads the picture with `along` on this axis.
template <class Read>
void add_lines(std::set<int>& lines, int first, int last, int across_count, float tolerance, Read texel) {
    const auto fits = [&](int from, int to) {
        for (int across = 0; across < across_count; ++across) {
            const vec4 low = (texel(from - 1, across) + texel(from, across)) * .5f;
            const vec4 high = (texel(to - 1, across) + texel(to, across)) * .5f;
            for (int along = from; along < to; ++along) {
                const float share = (static_cast<float>(along - from) + .5f) / static_cast<float>(to - from);
                if (largest_difference(texel(along, across), glm::mix(low, high, share)) > tolerance) return false;
            }
        }
        return true;
    };
    // Each line as far from the one before as fits: found by doubling the reach, then halving what is left. A line
    // one texel on is always taken.
    for (int from = first; from < last;) {
        int fitting = from + 1, failing = last + 1;
        for (int reach = 2; fitting < last; reach *= 2) {
            const int to = std::min(from + reach, last);
            if (!fits(from, to)) {
                failing = to;
                break;
            }
            fitting = to;
        }
        while (failing - fitting > 1 && failing <= last) {
            const int middle = std::midpoint(fitting, failing);
            (fits(from, middle) ? fitting : failing) = middle;
        }
        lines.insert(fitting);
        from = fitting;
    }
    lines.insert(first);
}

/// How far the two triangles of a cell, split from its lower left to its upper right as quads are, stray from the
/// texels that they cover.
float cell_error(const Texels& texels, const std::array<int, 2>& columns, const std::array<int, 2>& rows) {
    const vec4 low_left = texels.corner(columns[0], rows[0]), low_right = texels.corner(columns[1], rows[0]);
    const vec4 high_left = texels.corner(columns[0], rows[1]), high_right = texels.corner(columns[1], rows[1]);
    float error = 0.f;
    for (int row = rows[0]; row < rows[1]; ++row) {
        const float up = (static_cast<float>(row - rows[0]) + .5f) / static_cast<float>(rows[1] - rows[0]);
        for (int column = columns[0]; column < columns[1]; ++column) {
            const float right =
                (static_cast<float>(column - columns[0]) + .5f) / static_cast<float>(columns[1] - columns[0]);
            const vec4 blend = up >= right ? low_left + up * (high_left - low_left) + right * (high_right - high_left)
                                           : low_left + right * (low_right - low_left) + up * (high_right - low_right);
            error = std::max(error, largest_difference(texels.at(column, row), blend));
        }
    }
    return error;
}

bool is_clear(const Texels& texels, const std::array<int, 2>& columns, const std::array<int, 2>& rows,
              float tolerance) {
    const auto clear = [&](const vec4& colour) { return largest_difference(colour, vec4(0.f)) <= tolerance; };
    for (const int row : rows) {
        for (const int column : columns) {
            if (!clear(texels.corner(column, row))) return false;
        }
    }
    for (int row = rows[0]; row < rows[1]; ++row) {
        for (int column = columns[0]; column < columns[1]; ++column) {
            if (!clear(texels.at(column, row))) return false;
        }
    }
    return true;
}

std::set<int> texel_lines(const std::vector<float>& breaks, int size) {
    std::set<int> lines{0, size};
    for (const float share : breaks) lines.insert(std::clamp(static_cast<int>(std::round(share * size)), 0, size));
    return lines;
}

}  // namespace

PictureMesh picture_mesh(const Image& image, const vec4& uv, const std::vector<float>& breaks_x,
                         const std::vector<float>& breaks_y, int tolerance) {
    const Texels texels(image, uv);
    const auto limit = static_cast<float>(tolerance);
    std::set<int> columns = texel_lines(breaks_x, texels.width()), rows = texel_lines(breaks_y, texels.height());
    // Each stretch between two breaks keeps the lines that its rows of texels need, and the other axis likewise.
    for (auto line = columns.begin(); std::next(line) != columns.end(); ++line) {
        add_lines(columns, *line, *std::next(line), texels.height(), limit,
                  [&](int along, int across) { return texels.at(along, across); });
    }
    for (auto line = rows.begin(); std::next(line) != rows.end(); ++line) {
        add_lines(rows, *line, *std::next(line), texels.width(), limit,
                  [&](int along, int across) { return texels.at(across, along); });
    }
    // A cell that both axes change across, as in a corner, bends between its lines: such a cell is halved both ways
    // until its triangles follow the picture within twice the tolerance, which a tint under full strength lessens.
    for (bool split = true; split;) {
        split = false;
        const std::vector<int> column_list(columns.begin(), columns.end()), row_list(rows.begin(), rows.end());
        for (std::size_t row = 0; row + 1 < row_list.size(); ++row) {
            for (std::size_t column = 0; column + 1 < column_list.size(); ++column) {
                const std::array cell_columns{column_list[column], column_list[column + 1]};
                const std::array cell_rows{row_list[row], row_list[row + 1]};
                if (cell_error(texels, cell_columns, cell_rows) <= 2.f * limit) continue;
                if (cell_columns[1] - cell_columns[0] > 1)
                    split |= columns.insert(std::midpoint(cell_columns[0], cell_columns[1])).second;
                if (cell_rows[1] - cell_rows[0] > 1)
                    split |= rows.insert(std::midpoint(cell_rows[0], cell_rows[1])).second;
            }
        }
    }

    PictureMesh mesh;
    for (const int column : columns) mesh.columns.push_back(static_cast<float>(column) / texels.width());
    for (const int row : rows) mesh.rows.push_back(static_cast<float>(row) / texels.height());
    for (const int row : rows) {
        for (const int column : columns) mesh.colours.push_back(glm::u8vec4(glm::round(texels.corner(column, row))));
    }
    for (auto row = rows.begin(); std::next(row) != rows.end(); ++row) {
        for (auto column = columns.begin(); std::next(column) != columns.end(); ++column) {
            mesh.clear.push_back(is_clear(texels, {*column, *std::next(column)}, {*row, *std::next(row)}, limit));
        }
    }
    return mesh;
}

}  // namespace engine
