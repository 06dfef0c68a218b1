/*
 * Turns voxels into merged rectangles of faces, and reworks such rectangles without the voxels
 * they came from. `mesh` goes through six directions layer by layer: `find_faces` fills a grid of
 * keys, and `merge_faces` greedily joins equal ones and clears them. `unshaded` lays existing
 * quads back into such grids with their occlusion removed and merges again. `coarser_mesh`
 * recovers the solid from the quads, decides on larger cells, meshes those and passes the result
 * through `unshaded`. A face number holds its axis in `face / 2` and looks toward + when odd; a
 * key holds the voxel in its low 32 bits and the openness above.
 */
#include "engine/render/voxel/voxel_grid.h"

#include <map>

#include "engine/render/voxel/voxel_mesh.h"

namespace engine {
namespace {

/// Marks a place in a layer that a solid voxel in front hides, where a face may reach but need not.
constexpr std::uint64_t hidden = std::uint64_t{1} << 63;

/// Whether each voxel of the box is solid, as far as the faces across x tell: along each row of x the solid begins at
/// a face that looks toward -x and ends at one that looks toward +x. A row without such a face reads empty, as may
/// one whose ends a solid rim hid.
std::vector<bool> solid_voxels(std::span<const VoxelQuad> quads, const VoxelBox& box) {
    const int width = box.size(0), rows = box.size(1) * box.size(2);
    // For each row, at each of its width + 1 planes: 0 no face, 1 the solid begins, 2 it ends.
    std::vector<std::uint8_t> planes(static_cast<std::size_t>(rows) * (width + 1), 0);
    for (const VoxelQuad& quad : quads) {
        // Faces across x are enough, since each row is followed along x. For these a quad's width
        // runs along y and its height along z.
        if (quad.axis() != 0) continue;
        for (int z = quad.origin[2]; z < quad.origin[2] + quad.height; ++z) {
            for (int y = quad.origin[1]; y < quad.origin[1] + quad.width; ++y) {
                const int row = (z - box.low[2]) * box.size(1) + y - box.low[1];
                planes[row * (width + 1) + quad.origin[0] - box.low[0]] = quad.direction() < 0 ? 1 : 2;
            }
        }
    }
    std::vector<bool> solid(static_cast<std::size_t>(rows) * width, false);
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* const plane = &planes[row * (width + 1)];
        const auto first = std::find_if(plane, plane + width + 1, [](std::uint8_t face) { return face != 0; });
        if (first == plane + width + 1) continue;
        // If the first face met is an end, the solid began before it without a face, so the row
        // starts inside. With width 4 and planes 0 0 2 0 0, voxels 0 and 1 are solid.
        bool inside = *first == 2;
        for (int x = 0; x < width; ++x) {
            if (plane[x]) inside = plane[x] == 1;
            solid[row * width + x] = inside;
        }
    }
    return solid;
}

}  // namespace

// The array has one more voxel on every side of the box, so looking at neighbours needs no range
// checks. A box of 3 by 4 by 5 gets strides 1, 5 and 30 and 210 voxels. `strides_` has to be
// declared before `voxels_`, whose size reads it.
VoxelGrid::VoxelGrid(const VoxelBox& box)
    : box_(box),
      strides_{1, box.size(0) + 2, (box.size(0) + 2) * (box.size(1) + 2)},
      voxels_(static_cast<std::size_t>(strides_[2]) * (box.size(2) + 2)) {}

std::vector<VoxelQuad> VoxelGrid::mesh() const {
    std::vector<VoxelQuad> quads;
    std::vector<FaceKey> faces;
    for (int face = 0; face < 6; ++face) {
        // `depth` is the layer of the voxels that own the faces, not the plane the faces lie on.
        // Layers without faces skip the merging.
        for (int depth = box_.low[face / 2]; depth < box_.high[face / 2]; ++depth) {
            if (find_faces(face, depth, faces)) merge_faces(face, depth, faces, quads);
        }
    }
    return quads;
}

// Groups the quads by direction and layer, so that faces split by different shading can join
// again. With `through_solid`, a quad may also stretch over places that a solid voxel covers,
// which gives fewer quads.
std::vector<VoxelQuad> VoxelGrid::unshaded(std::span<const VoxelQuad> quads, const VoxelBox& box, bool through_solid) {
    // An empty grid, there to lend `merge_faces` its box.
    const VoxelGrid layout(box);
    const std::vector<bool> solid = through_solid ? solid_voxels(quads, box) : std::vector<bool>();
    std::map<std::pair<int, int>, std::vector<const VoxelQuad*>> layers;
    // Goes from the plane back to the voxel layer: face 3 at plane 5 belongs to layer 4, and
    // `merge_faces` adds the 1 again.
    for (const VoxelQuad& quad : quads) layers[{quad.face, quad.origin[quad.axis()] - quad.face % 2}].push_back(&quad);

    std::vector<VoxelQuad> merged;
    std::vector<FaceKey> faces;
    for (const auto& [layer, members] : layers) {
        const auto [face, depth] = layer;
        const int axis = face / 2, across = (axis + 1) % 3, along = (axis + 2) % 3;
        const int columns = box.size(across);
        faces.assign(static_cast<std::size_t>(columns) * box.size(along), 0);
        for (const VoxelQuad* quad : members) {
            // Every place of the quad gets openness 0xff, which is 3 at all four corners, so equal
            // voxels have equal keys and may grow both ways.
            const int first = (quad->origin[along] - box.low[along]) * columns + quad->origin[across] - box.low[across];
            for (int row = 0; row < quad->height; ++row)
                std::fill_n(&faces[first + row * columns], quad->width, quad->voxel | FaceKey{0xff} << 32);
        }
        // Where a solid voxel lies in front, the model's other faces hide the layer.
        VoxelPoint front{};
        front[axis] = face % 2 == 1 ? depth + 1 : depth - 1;
        // Beyond the box there is no voxel that could hide the layer, so its outermost faces skip
        // the search.
        const bool may_be_hidden = through_solid && front[axis] >= box.low[axis] && front[axis] < box.high[axis];
        for (int row = 0; may_be_hidden && row < box.size(along); ++row) {
            for (int column = 0; column < columns; ++column) {
                front[across] = box.low[across] + column;
                front[along] = box.low[along] + row;
                const std::size_t voxel =
                    (static_cast<std::size_t>(front[2] - box.low[2]) * box.size(1) + front[1] - box.low[1]) *
                        box.size(0) +
                    front[0] - box.low[0];
                FaceKey& place = faces[row * columns + column];
                // A place that holds a face keeps it. The mark cannot be taken for a face, as keys
                // use no bit above 39.
                if (!place && solid[voxel]) place = hidden;
            }
        }
        layout.merge_faces(face, depth, faces, merged);
    }
    return merged;
}

// Fills `faces` with one key per place of the layer, 0 where there is no face, and tells whether
// it found one. A face exists where a solid voxel has an empty one in front.
bool VoxelGrid::find_faces(int face, int depth, std::vector<FaceKey>& faces) const {
    const int axis = face / 2, across = (axis + 1) % 3, along = (axis + 2) % 3;
    const int outward = face % 2 == 1 ? strides_[axis] : -strides_[axis];
    const int columns = box_.size(across), rows = box_.size(along);
    VoxelPoint first = box_.low;
    first[axis] = depth;

    faces.assign(static_cast<std::size_t>(columns) * rows, 0);
    bool any = false;
    for (int row = 0; row < rows; ++row) {
        int index = index_of(first) + row * strides_[along];
        for (int column = 0; column < columns; ++column, index += strides_[across]) {
            const Voxel voxel = voxels_[index];
            if (!voxel || voxels_[index + outward]) continue;
            // A glowing voxel takes full openness, so creases do not darken it or split its quads.
            // For others, occlusion is read in the layer in front of the face, where the blocking
            // voxels stand.
            const FaceKey openness =
                voxel & voxel_glows ? 0xff : openness_around(index + outward, strides_[across], strides_[along]);
            faces[row * columns + column] = voxel | openness << 32;
            any = true;
        }
    }
    return any;
}

// Packs 2 bits per corner, from 0 for dark to 3 for open; bit 0 of the corner number steps across
// and bit 1 along. If just the neighbour at `-step_across` is solid, corners 0 and 2 get 2 and the
// others 3, which packs to 0xee.
unsigned VoxelGrid::openness_around(int index, int step_across, int step_along) const {
    unsigned openness = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const int across = corner & 1 ? step_across : -step_across;
        const int along = corner & 2 ? step_along : -step_along;
        const int sides = (voxels_[index + across] != 0) + (voxels_[index + along] != 0);
        const int diagonal = voxels_[index + across + along] != 0;
        // Two solid sides close the corner whatever the diagonal holds, so the diagonal is not
        // subtracted there, which would give a negative value.
        openness |= (sides == 2 ? 0 : 3 - sides - diagonal) << 2 * corner;
    }
    return openness;
}

// Takes the first face left in scan order, grows it across and then along, and clears what it
// covers. `faces` is used up by this; afterwards it holds just zeros and hidden marks.
void VoxelGrid::merge_faces(int face, int depth, std::vector<FaceKey>& faces, std::vector<VoxelQuad>& quads) const {
    const int axis = face / 2, across = (axis + 1) % 3, along = (axis + 2) % 3;
    const int columns = box_.size(across), rows = box_.size(along);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            FaceKey* const first = &faces[row * columns + column];
            const FaceKey key = *first;
            if (!key || key == hidden) continue;

            VoxelQuad quad{.voxel = static_cast<Voxel>(key),
                           .width = 1,
                           .height = 1,
                           .face = static_cast<std::uint8_t>(face),
                           .openness = static_cast<std::uint8_t>(key >> 32)};
            // A face that looks toward + lies on the far side of its voxel, one plane further.
            quad.origin[axis] = static_cast<std::int16_t>(depth + face % 2);
            quad.origin[across] = static_cast<std::int16_t>(box_.low[across] + column);
            quad.origin[along] = static_cast<std::int16_t>(box_.low[along] + row);

            // A quad may only grow in a direction in which its occlusion does not change. It grows as far as it may
            // reach, short of the hidden places at its end, and then as high, short of rows that are hidden all
            // through.
            const auto same = [&](int a, int b) { return quad.corner_openness(a) == quad.corner_openness(b); };
            const auto fits = [&](FaceKey place) { return place == key || place == hidden; };
            const auto needed = [&](const FaceKey* start) {
                return std::any_of(start, start + quad.width, [&](FaceKey place) { return place == key; });
            };
            // Corners 0 and 1 differ across, as do 2 and 3. If both pairs match, shading is
            // constant in that direction and a longer quad looks the same.
            if (same(0, 1) && same(2, 3)) {
                for (int reach = 1; column + reach < columns && fits(first[reach]);) {
                    // The width moves up only at a real face. With K a matching face and H a
                    // hidden place, K K H K H 0 gives width 4: the first H is bridged, the last
                    // left out.
                    if (first[reach++] == key) quad.width = static_cast<std::int16_t>(reach);
                }
            }
            if (same(0, 2) && same(1, 3)) {
                for (int reach = 1; row + reach < rows &&
                                    std::all_of(first + reach * columns, first + reach * columns + quad.width, fits);) {
                    // A row hidden all through is passed over, and counts toward the height only
                    // if a later row has a face to cover.
                    if (needed(first + reach++ * columns)) quad.height = static_cast<std::int16_t>(reach);
                }
            }
            for (int taken = 0; taken < quad.height; ++taken) {
                FaceKey* const start = first + taken * columns;
                // Hidden places stay marked, so later quads may stretch across them too.
                std::replace(start, start + quad.width, key, FaceKey{0});
            }
            quads.push_back(quad);
        }
    }
}

// Builds a mesh from cells of `step` voxels a side, in the fine mesh's units. A cell is kept if at
// least a quarter of its voxels are filled, and its colour is voted for by the faces it shows.
// `step` has to be at least 1.
VoxelMesh coarser_mesh(const VoxelMesh& mesh, int step) {
    const VoxelBox& fine = mesh.box;
    VoxelPoint cells_across{};
    // Rounds up, so a size of 10 with step 4 gives 3 cells, the last only 2 voxels deep. That is
    // why each cell counts how many voxels of the box it has.
    for (int axis = 0; axis < 3; ++axis) cells_across[axis] = (fine.size(axis) + step - 1) / step;
    struct Cell {
        int voxels = 0;  // of the model's box
        int filled = 0;
        int shown = 0;  // faces of its voxels
        int glowing = 0;
        std::map<Voxel, int> colours;  // of those faces, and how many of each
    };
    std::vector<Cell> cells(static_cast<std::size_t>(cells_across[0]) * cells_across[1] * cells_across[2]);
    // From a voxel's place counted from the lowest corner of the box.
    const auto cell_of = [&](int x, int y, int z) -> Cell& {
        return cells[(static_cast<std::size_t>(z / step) * cells_across[1] + y / step) * cells_across[0] + x / step];
    };
    const std::vector<bool> solid = solid_voxels(mesh.quads, fine);
    // Starts from the rows solved along x and adds each voxel behind a face, since a row without
    // faces across x reads empty even where faces on other axes show a solid.
    std::vector<bool> filled(solid.size(), false);
    for (int z = 0, voxel = 0; z < fine.size(2); ++z) {
        for (int y = 0; y < fine.size(1); ++y) {
            for (int x = 0; x < fine.size(0); ++x, ++voxel) {
                ++cell_of(x, y, z).voxels;
                filled[voxel] = solid[voxel];
            }
        }
    }
    for (const VoxelQuad& quad : mesh.quads) {
        const int axis = quad.axis(), across = (axis + 1) % 3, along = (axis + 2) % 3;
        for (int row = 0; row < quad.height; ++row) {
            for (int column = 0; column < quad.width; ++column) {
                VoxelPoint voxel{quad.origin[0] - fine.low[0], quad.origin[1] - fine.low[1],
                                 quad.origin[2] - fine.low[2]};
                // A face toward + lies one plane past its voxel, which has to be the one credited,
                // or the face would count for the neighbouring cell.
                voxel[axis] -= quad.direction() > 0 ? 1 : 0;
                voxel[across] += column;
                voxel[along] += row;
                Cell& cell = cell_of(voxel[0], voxel[1], voxel[2]);
                ++cell.shown;
                cell.glowing += (quad.voxel & voxel_glows) != 0;
                // Only the low 24 bits vote, so glowing and plain voxels of one colour count
                // together; the glow is decided apart.
                ++cell.colours[quad.voxel & 0xffffff];
                filled[(static_cast<std::size_t>(voxel[2]) * fine.size(1) + voxel[1]) * fine.size(0) + voxel[0]] = true;
            }
        }
    }
    // Counted once all faces have been added to `filled`, so a voxel found both ways is not
    // counted twice.
    for (int z = 0, voxel = 0; z < fine.size(2); ++z) {
        for (int y = 0; y < fine.size(1); ++y) {
            for (int x = 0; x < fine.size(0); ++x) cell_of(x, y, z).filled += filled[voxel++];
        }
    }

    const VoxelBox coarse{{0, 0, 0}, cells_across};
    VoxelGrid grid(coarse);
    std::vector<Voxel> coloured(cells.size(), 0);
    const auto index_of = [&](const VoxelPoint& at) {
        return (static_cast<std::size_t>(at[2]) * cells_across[1] + at[1]) * cells_across[0] + at[0];
    };
    VoxelPoint at;
    for (at[2] = 0; at[2] < cells_across[2]; ++at[2]) {
        for (at[1] = 0; at[1] < cells_across[1]; ++at[1]) {
            for (at[0] = 0; at[0] < cells_across[0]; ++at[0]) {
                const Cell& cell = cells[index_of(at)];
                // With step 2 a whole cell has 8 voxels: 2 filled ones keep it, 1 does not. Cells
                // that pass but show no face wait for the spreading below.
                if (cell.filled == 0 || 4 * cell.filled < cell.voxels || cell.shown == 0) continue;
                // On a tie the first entry wins, which in the ordered map is the lowest colour
                // value.
                const auto commonest = std::ranges::max_element(
                    cell.colours, [](const auto& a, const auto& b) { return a.second < b.second; });
                // The cell glows if more than half of its shown faces do; exactly half is not
                // enough.
                coloured[index_of(at)] =
                    commonest->first | voxel_solid | (2 * cell.glowing > cell.shown ? voxel_glows : 0);
            }
        }
    }
    // A solid cell with no face of its own lies inside, and shows, if at all, where a sparse neighbour was left out.
    for (bool spread = true; spread;) {
        spread = false;
        for (at[2] = 0; at[2] < cells_across[2]; ++at[2]) {
            for (at[1] = 0; at[1] < cells_across[1]; ++at[1]) {
                for (at[0] = 0; at[0] < cells_across[0]; ++at[0]) {
                    const Cell& cell = cells[index_of(at)];
                    // The same quarter rule as above, so spreading fills in colours but does not
                    // bring back sparse cells.
                    if (coloured[index_of(at)] || cell.filled == 0 || 4 * cell.filled < cell.voxels) continue;
                    for (int neighbour = 0; neighbour < 6 && !coloured[index_of(at)]; ++neighbour) {
                        VoxelPoint next = at;
                        next[neighbour / 2] += neighbour % 2 ? 1 : -1;
                        if (!coarse.contains(next) || !coloured[index_of(next)]) continue;
                        // Colours set in this pass can be passed on within it. The loop ends
                        // because each further pass needs a newly coloured cell; one that no
                        // colour reaches stays out of the grid.
                        coloured[index_of(at)] = coloured[index_of(next)];
                        spread = true;
                    }
                }
            }
        }
    }
    for (at[2] = 0; at[2] < cells_across[2]; ++at[2]) {
        for (at[1] = 0; at[1] < cells_across[1]; ++at[1]) {
            for (at[0] = 0; at[0] < cells_across[0]; ++at[0]) {
                if (coloured[index_of(at)]) grid.set(at, coloured[index_of(at)]);
            }
        }
    }

    // The box grows to whole cells and may pass the fine one's high side: a size of 10 with step 4
    // becomes 12.
    const VoxelBox box{fine.low,
                       {fine.low[0] + cells_across[0] * step, fine.low[1] + cells_across[1] * step,
                        fine.low[2] + cells_across[2] * step}};
    std::vector<VoxelQuad> quads = grid.mesh();
    for (VoxelQuad& quad : quads) {
        // Cells count from 0, so quads are scaled first and then moved: with `low` at -3 and step
        // 4, a plane at cell 2 lands on 5. Widths and heights only scale.
        for (int axis = 0; axis < 3; ++axis)
            quad.origin[axis] = static_cast<std::int16_t>(box.low[axis] + quad.origin[axis] * step);
        quad.width = static_cast<std::int16_t>(quad.width * step);
        quad.height = static_cast<std::int16_t>(quad.height * step);
    }
    // Merges again without the occlusion that `mesh` found between coarse cells. The quads are in
    // fine voxels by now, so `voxel_size` carries over unchanged, and the enlarged box is passed
    // because they may reach its edge.
    return VoxelMesh(VoxelGrid::unshaded(quads, box), box, mesh.voxel_size);
}

}  // namespace engine
