/*
 * Turns a coverage bitmap into a one-channel signed distance field, in which half marks the edge
 * and higher values lie inside. `squared_distances` runs once on the coverage and once on its
 * inverse, and the difference of the two roots gives the sign.
 */
#include "engine/render/text/distance_field.h"

namespace engine {
namespace {

/// Each texel's squared distance to where `cover` is at least half, exact up to `reach`.
std::vector<float> squared_distances(const std::vector<float>& cover, Vec2i size, int reach) {
    std::vector<float> distances;
    for (const float share : cover) {
        // A partly covered texel counts as a fraction away from the edge: .2 gives .3. An empty
        // one starts beyond `reach`.
        const float gap = share > 0.f ? std::max(.5f - share, 0.f) : static_cast<float>(reach + 1);
        distances.push_back(gap * gap);
    }
    for (int axis = 0; axis < 2; ++axis) {
        // Squared distances add up by axis, so a pass along rows and then one along columns
        // suffice. Each must read values that it has not yet changed, hence the copy.
        const std::vector<float> before = distances;
        const int stride = axis == 0 ? 1 : size.x;
        for (int index = 0; index < size.x * size.y; ++index) {
            const int place = index / stride % size[axis], last = std::min(reach, size[axis] - 1 - place);
            const float* own = &before[index];
            float nearest = *own;
            for (int step = -std::min(reach, place); step <= last; ++step) {
                nearest = std::min(nearest, own[step * stride] + static_cast<float>(step * step));
            }
            distances[index] = nearest;
        }
    }
    return distances;
}

}  // namespace

Image distance_field(const std::uint8_t* coverage, Vec2i size, int row_bytes, int reach) {
    // The margin leaves room for the field to fall off outside the shape.
    const Vec2i padded = size + 2 * reach;
    std::vector<float> cover(padded.x * padded.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            cover[(y + reach) * padded.x + x + reach] = coverage[y * row_bytes + x] / 255.f;
    }
    const std::vector<float> to_ink = squared_distances(cover, padded, reach);
    for (float& share : cover) share = 1.f - share;
    const std::vector<float> to_paper = squared_distances(cover, padded, reach);

    Image field{.width = padded.x, .height = padded.y, .channels = 1};
    for (std::size_t index = 0; index < cover.size(); ++index) {
        // With a reach of 4, a texel 2 outside has -2 here and is stored as .25, or 64. `reach`
        // divides, so it must be above zero.
        const float inside = std::sqrt(to_paper[index]) - std::sqrt(to_ink[index]);
        field.texels.push_back(
            static_cast<std::uint8_t>(std::lround(clamp01(.5f + .5f * inside / static_cast<float>(reach)) * 255.f)));
    }
    return field;
}

}  // namespace engine
