/*
 * Resolves a grid of symbols into cells that point into the theme, then paints squares of its
 * ground voxel by voxel. The constructor looks up the names first, so a wrong one fails there and
 * painting can follow the pointers unchecked. The picture picks a surface for each pair of voxels,
 * asks for a column's colour and shades the result. Variation comes from hashing grid positions
 * with fixed seeds, so squares painted apart and in any order share one pattern. The theme is held
 * by reference and must outlive the terrain.
 */
#include "engine/render/landscape/terrain.h"

#include "engine/render/voxel/voxel_grid.h"

namespace engine {
namespace {

constexpr int voxels_per_cell = Terrain::voxels_per_cell;
constexpr int slab = 16;  // voxels across the largest stone

// Blends the hashes at the four corners of the unit square around the point. Smoothstep is flat at
// both ends, so neighbouring squares join without a crease. Flooring keeps this true below zero:
// -1.25 lies in the square from -2, at .75.
float smooth_noise(Vec2 point, int seed) {
    const Vec2i corner(glm::floor(point));
    const Vec2 blend = glm::smoothstep(0.f, 1.f, point - Vec2(corner));
    const auto at = [&](int x, int y) { return lattice_hash(corner.x + x, corner.y + y, seed); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

Voxel voxel_of(Color color, bool glows = false) {
    // Adding .5 before the cut to whole numbers rounds to the nearest byte: .5 gives 128. The
    // clamp keeps a bright colour from spilling into the next channel.
    const glm::uvec3 bytes(glm::clamp(Vec3(color.vector()), 0.f, 1.f) * 255.f + .5f);
    return voxel_solid | (glows ? voxel_glows : 0) | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

Color colour_at(const Surface& surface, float share) {
    const int count = static_cast<int>(surface.colors.size());
    // With four colours, a share of .6 picks index 2. The clamp catches shares below 0 and from 1
    // up, which patch_share can give; the list must not be empty, as cell_for ensures.
    return surface.colors[std::clamp(static_cast<int>(share * count), 0, count - 1)];
}

/// The top of the ground at one place.
struct Column {
    Voxel voxel;
    // In voxels: 0 for open ground and stones, 1 for joints and seams, 2 for liquid. A depth of
    // exactly 1 is what ground_picture darkens.
    int sunk = 0;
};

/// `step` is a power of two.
Vec2i snapped(Vec2i place, Vec2i step) { return place & -step; }

// Noise is sampled once for a block of 4 by 4 voxels, which gives patches stepped rims. Stretching
// 0 to 1 into -.2 to 1.2 lets the first and last colours cover more ground.
float patch_share(Vec2i place, Vec2 frequency) {
    return smooth_noise(Vec2(snapped(place, Vec2i(4))) * frequency, 3) * 1.4f - .2f;
}

Column stone_column(const Surface& surface, Vec2i place) {
    const Vec2i tile = snapped(place, Vec2i(slab));
    const bool regular = surface.pattern == Surface::Pattern::tiles;
    const float split = regular ? 0.f : lattice_hash(tile.x, tile.y, 5);
    // A slab of 16 by 16 stays whole below .3, splits into stones 16 wide and 8 deep below .5, 8
    // wide and 16 deep below .7, and into quarters above that. Tiles have a split of 0 and so stay
    // whole.
    const Vec2i size(split < .5f ? slab : slab / 2, split < .3f || (split >= .5f && split < .7f) ? slab : slab / 2);
    const Vec2i stone = snapped(place, size), inside = place - stone;
    const float pick = lattice_hash(stone.x, stone.y, 2);

    const bool chipped = !regular && pick < .45f && inside.x + inside.y < 4 && std::max(inside.x, inside.y) < 3;
    // The joint runs along a stone's sides of lowest x and z; its neighbours' joints close the
    // other two, so a gap is one voxel wide. A chip adds the three voxels (1,1), (1,2) and (2,1).
    if (inside.x == 0 || inside.y == 0 || chipped) {
        const bool second = smooth_noise(Vec2(snapped(place, Vec2i(8))) * .06f, 7) > .6f;
        return {voxel_of(surface.joints[second], second && surface.glows), 1};
    }
    // Tiles alternate between the halves of the colour list like a chessboard: of four colours,
    // one tile draws from the first two and the next from the last two.
    const float share = regular ? ((tile.x ^ tile.y) & slab ? .5f : 0.f) + pick / 2.f : pick;
    return {shaded(voxel_of(colour_at(surface, share)), .94f + .12f * lattice_hash(stone.x, stone.y, 9))};
}

Column column_of(const Surface& surface, Vec2i place) {
    if (surface.pattern == Surface::Pattern::liquid) {
        // The lower frequency along x draws the patches out in that direction.
        return {voxel_of(colour_at(surface, patch_share(place, {.05f, .12f})), surface.glows), 2};
    }
    if (surface.pattern != Surface::Pattern::patches) return stone_column(surface, place);
    // A faint chequer lets the eye judge speed and distance on open ground.
    return {
        shaded(voxel_of(colour_at(surface, patch_share(place, Vec2(.045f)))), (place.x ^ place.y) & slab ? 1.f : .95f)};
}

template <class T>
const T& named(const std::map<std::string, T>& entries, const std::string& name, std::string_view what) {
    const auto found = entries.find(name);
    if (found != entries.end()) return found->second;
    throw ContentError(fmt::format("a landscape's theme has no {0} '{1}'; add it to its {0}s", what, name));
}

}  // namespace

// cell_for reads theme_, so that member must stay declared before outside_.
Terrain::Terrain(const std::vector<std::string>& rows, const Theme& theme)
    : theme_(theme), size_(0, static_cast<int>(rows.size())), outside_(cell_for('_')) {
    for (const std::string& row : rows) size_.x = std::max(size_.x, static_cast<int>(row.size()));
    // Rows arrive from the highest z, but cells_ starts at the lowest. The rows "ab" and "c" are
    // stored as c, _, a, b, the short row being filled up with the outside cell.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const char symbol : *row) cells_.push_back(cell_for(symbol));
        cells_.insert(cells_.end(), size_.x - row->size(), outside_);
    }
    check_prop_names();
}

Terrain::Cell Terrain::cell_for(char symbol) const {
    const CellKind& kind = named(theme_.cells, {symbol}, "cell");
    const Surface& surface = named(theme_.surfaces, kind.surface, "surface");
    if (surface.colors.empty()) throw ContentError("the surface '" + kind.surface + "' needs at least one colour");
    return {&kind, &surface};
}

// Goes through each list of props in the theme, even for symbols that the grid doesn't use.
void Terrain::check_prop_names() const {
    std::vector lists{&theme_.walls, &theme_.posts};
    for (const auto& [name, surface] : theme_.surfaces) lists.push_back(&surface.litter);
    for (const auto& [symbol, kind] : theme_.cells)
        lists.insert(lists.end(), {&kind.centre, &kind.low, &kind.filler, &kind.edging, &kind.beacon});
    for (const PropChances* list : lists) {
        for (const auto& [name, chance] : *list) named(theme_.props, name, "prop");
    }
}

const Terrain::Cell& Terrain::cell_at(Vec2i cell) const {
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
    return inside ? cells_[cell.y * size_.x + cell.x] : outside_;
}

const Surface& Terrain::surface(Vec2 point) const {
    // The sampling point moves by at most .21 of a cell along either axis. Both surfaces must be
    // ragged for the shift to count, or a straight border would be eaten into from its neighbour's
    // side.
    const Vec2 wander = Vec2(smooth_noise(point * 2.6f, 11), smooth_noise(point * 2.6f, 12)) - .5f;
    const Surface &own = *cell_at(Vec2i(glm::floor(point))).surface,
                  &near = *cell_at(Vec2i(glm::floor(point + wander * .42f))).surface;
    return own.ragged && near.ragged ? near : own;
}

Image Terrain::ground_picture(Vec2i first_cell, int cells_across) const {
    const int side = cells_across * voxels_per_cell;
    const Vec2i first = first_cell * voxels_per_cell;

    // Surfaces are decided for pairs of voxels, two pairs beyond the square: the rim's seams depend on them.
    const int pairs = side / 2 + 4;
    std::vector<const Surface*> surfaces;
    for (int pair = 0; pair < pairs * pairs; ++pair) {
        // Pair p covers voxels 2p-4 and 2p-3 of the square, and 2p-3 is the corner where they
        // meet. Voxels 0 and 1 thus share pair 2, sampled at 1.
        surfaces.push_back(&surface(Vec2(first + Vec2i(pair % pairs, pair / pairs) * 2 - 3) / float{voxels_per_cell}));
    }

    Image picture{.width = side, .height = side};
    picture.texels.resize(static_cast<std::size_t>(side) * side * 4);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const int pair = (z + 4) / 2 * pairs + (x + 4) / 2;
            const Surface& own = *surfaces[pair];
            // Surfaces are compared by address, which works because cells point at the theme's own
            // entries. The seam is drawn on the side of the surface that has an edge colour, and
            // is one pair wide.
            const bool on_seam = own.edge && std::ranges::any_of(std::array{-1, 1, -pairs, pairs}, [&](int step) {
                                     return surfaces[pair + step] != &own;
                                 });
            const Vec2i place = first + Vec2i(x, z);
            const Column column = on_seam ? Column{voxel_of(*own.edge), 1} : column_of(own, place);
            // A joint or seam lies a voxel deep, in its own shade; each voxel is a little lighter or darker than the
            // next, so that even ground still reads as voxels.
            const float crease = column.sunk == 1 ? .8f : 1.f;
            const Voxel voxel = shaded(column.voxel, crease * (.945f + .11f * lattice_hash(place.x, place.y, 17)));
            std::uint8_t* texel = &picture.texels[(static_cast<std::size_t>(z) * side + x) * 4];
            texel[0] = voxel >> 16 & 0xff;
            texel[1] = voxel >> 8 & 0xff;
            texel[2] = voxel & 0xff;
            texel[3] = voxel & voxel_glows ? 0 : 255;
        }
    }
    return picture;
}

}  // namespace engine
