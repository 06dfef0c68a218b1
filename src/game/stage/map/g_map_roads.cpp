/*
 * Lays a lattice of way points over the corners of the cells, opens or shuts the links between
 * them, and finds the next point to walk to. makeWayPoint needs a built grid and must run before
 * either wiring pass. Both passes go through wire and differ in the rules they hand it: one looks
 * at the objects settled on the cells, the other compares represent ids. Pointers returned by the
 * searches lead into _way_points and go stale once makeWayPoint runs again.
 */
#include "game/stage/map/g_map.h"

namespace vorn {

namespace {

// Compared with a dot product that is not normalised: for a unit direction and cells of size 1, a
// link straight back gives -1 and a sideways one 0.
constexpr float straight_behind = -.999f;

float manhattan(const VFWayPoint& point, float x, float z) {
    return std::abs(point.local_pos().x - x) + std::abs(point.local_pos().z - z);
}

/// The nearer of the two to (x, z). The first wins a tie, and either may be null.
VFWayPoint* nearer(VFWayPoint* first, VFWayPoint* second, float x, float z) {
    if (!first || !second) return first ? first : second;
    return manhattan(*second, x, z) < manhattan(*first, x, z) ? second : first;
}

}  // namespace

// ---- Building ----

void GMap::makeWayPoint() {
    // With 4 cells of size 1, index 0 gives 0 - 1.5 - 0.5 = -2 and index 4 gives 2, the two edges
    // of a centred grid.
    const auto coordinate = [](float cell_size, int index, int count) {
        return cell_size * static_cast<float>(index) - (cell_size * static_cast<float>(count) - 1.f) / 2.f -
               cell_size / 2.f;
    };
    _way_points.assign((map_grid_count.x + 1) * (map_grid_count.z + 1), {});
    for (int x = 0; x <= map_grid_count.x; ++x) {
        for (int z = 0; z <= map_grid_count.z; ++z) {
            VFWayPoint& point = *way_point(x, z);
            point.init(x, z,
                       {coordinate(local_grid_size.x, x, map_grid_count.x), 0.f,
                        coordinate(local_grid_size.z, z, map_grid_count.z)});
            // Linked backwards, because in this loop order the points at z - 1 and x - 1 have
            // already been through init.
            if (z > 0) way_point(x, z - 1)->connect(VFWayPoint::DIR_POSITIVE_Z, point);
            if (x > 0) way_point(x - 1, z)->connect(VFWayPoint::DIR_POSITIVE_X, point);
        }
    }
}

template <class IsInnerOpen, class IsEdgeOpen>
void GMap::wire(CellRange cells, IsInnerOpen is_inner_open, IsEdgeOpen is_edge_open) {
    // The order matters: a way point refreshes `is_no_way_out` only when one of its own links is set.
    for (int z = cells.low_z; z <= cells.high_z; ++z) {
        for (int x = cells.low_x; x <= cells.high_x; ++x) {
            const GTile& cell = *getGTile(x, 0, z);
            const auto is_open_toward = [&](const GTile* other) {
                return other ? is_inner_open(cell, *other) : is_edge_open(cell);
            };
            // A cell sets the links along its high x and high z sides: for cell (2, 2) the high x
            // side runs from point (3, 2) to (3, 3). Its low sides are the high sides of the cells
            // before it, so only the grid's outer low edges need the extra calls.
            way_point(x + 1, z)->setConnectState(VFWayPoint::DIR_POSITIVE_Z, is_open_toward(getGTile(x + 1, 0, z)));
            if (x == 0 && map_grid_count.x >= 2) {
                way_point(0, z)->setConnectState(VFWayPoint::DIR_POSITIVE_Z, is_edge_open(cell));
            }
            way_point(x, z + 1)->setConnectState(VFWayPoint::DIR_POSITIVE_X, is_open_toward(getGTile(x, 0, z + 1)));
            if (z == 0 && map_grid_count.z >= 2) {
                way_point(x, 0)->setConnectState(VFWayPoint::DIR_POSITIVE_X, is_edge_open(cell));
            }
        }
    }
}

void GMap::setWayPointConnectByMap() {
    const auto is_built = [](const GTile& cell) { return cell.current_objs_count() > 0; };
    // A road runs where a building meets something else, so none cuts between two cells that share
    // the same building.
    const auto is_outline = [&](const GTile& a, const GTile& b) {
        return (is_built(a) || is_built(b)) && !a.isSameObjsExist(b);
    };
    wire(clipped(0, 0, map_grid_count.x, map_grid_count.z), is_outline, is_built);
}

void GMap::setWayPointConnectByMapWallStyle() {
    setWayPointConnectByMapWallStyle(0, 0, map_grid_count.x, map_grid_count.z);
}

void GMap::setWayPointConnectByMapWallStyle(int x, int z, int x_length, int z_length) {
    const auto id = [this](const GTile& cell) { return getMapRepresentId(cell.x_idx, 0, cell.z_idx); };
    // Starts one cell early because the links on a footprint's low sides are set by the cells
    // before it: for x = 5 the range begins at cell 4.
    const CellRange with_margin = clipped(x - 1, z - 1, x_length + 3, z_length + 3);
    wire(
        with_margin, [&](const GTile& a, const GTile& b) { return IsOpenWay(id(a), id(b)); },
        [&](const GTile& cell) { return IsOpenWayEdge(id(cell)); });
}

bool GMap::IsOpenWay(int a, int b) {
    // Sorting the pair makes the test symmetric. EMPTY beside building 7 opens a road; EMPTY
    // beside EMPTY, or 7 beside 9, does not.
    const auto [low, high] = std::minmax(a, b);
    if (low == GARBAGE && high == NOT_MOVE) return false;
    if (low == GARBAGE && high == EMPTY) return true;
    return low < 0 && high >= 0;
}

// ---- Searches ----

VFWayPoint* GMap::way_point(int x, int z) {
    if (_way_points.empty() || x < 0 || x > map_grid_count.x || z < 0 || z > map_grid_count.z) return nullptr;
    return &_way_points[x * (map_grid_count.z + 1) + z];
}

Vec3 GMap::GetWaypointLocalPos(int x, int z) const {
    return _way_points.at(x * (map_grid_count.z + 1) + z).local_pos();
}

std::array<VFWayPoint*, 4> GMap::getWayPointConner(int settle_id, int x, int z) {
    const auto is_held = [&](int cell_x, int cell_z) {
        const GTile* cell = getGTile(cell_x, 0, cell_z);
        return cell && cell->isSameObjsExist(settle_id);
    };
    // The first cells beside the building; past the edge of the grid when it reaches that far.
    int left = x, right = x, below = z, above = z;
    // Point i lies on the low side of cell i, so a building on cells 3 to 5 ends with left 2 and
    // right 6 and gets points 3 and 6. Only one row and one column are scanned, which suits
    // rectangular footprints. If the cell does not hold settle_id, nothing moves and the cell's
    // own corners come back in mirrored order.
    if (settle_id < 0) {
        --left, ++right, --below, ++above;
    } else {
        while (is_held(left, z)) --left;
        while (is_held(right, z)) ++right;
        while (is_held(x, below)) --below;
        while (is_held(x, above)) ++above;
    }
    return {way_point(left + 1, below + 1), way_point(right, below + 1), way_point(left + 1, above),
            way_point(right, above)};
}

VFWayPoint* GMap::searchNearestOpenedVFWayPoint(float x, float z) {
    const Vec3i cell = getIndexByLocalXZCoord(x, 0.f, z);
    // One cell beyond the grid is still accepted; corners off the lattice are null and get skipped
    // below.
    if (cell.x > map_grid_count.x || cell.z > map_grid_count.z || cell.x < -1 || cell.z < -1) return nullptr;
    VFWayPoint* nearest = nullptr;
    for (VFWayPoint* corner : getWayPointConner(EMPTY, cell.x, cell.z)) {
        if (corner && !corner->is_no_way_out()) nearest = nearer(nearest, corner, x, z);
    }
    return nearest;
}

VFWayPoint* GMap::searchNextWayPoint(const VFWayPoint* from, float target_x, float target_z) {
    VFWayPoint* next = searchNextWayPointNoDist(from, target_x, target_z);
    return next && manhattan(*next, target_x, target_z) < manhattan(*from, target_x, target_z) ? next : nullptr;
}

VFWayPoint* GMap::searchNextWayPointNoDist(const VFWayPoint* from, float target_x, float target_z) {
    // A zero direction makes the dot products 0, so no neighbour counts as lying behind.
    return searchNextWayPointNoDist(from, Vec3(0.f), target_x, target_z);
}

VFWayPoint* GMap::searchNextWayPointNoDist(const VFWayPoint* from, Vec3 moving_direction, float target_x,
                                           float target_z) {
    if (!from || from->is_no_way_out()) return nullptr;
    VFWayPoint* nearest = nullptr;
    VFWayPoint* behind = nullptr;
    for (int direction = 0; direction < VFWayPoint::DIR_MAX; ++direction) {
        VFWayPoint* neighbour = from->open_neighbour(direction);
        if (!neighbour) continue;
        if (!behind && glm::dot(moving_direction, neighbour->local_pos() - from->local_pos()) < straight_behind) {
            behind = neighbour;
        } else {
            nearest = nearer(nearest, neighbour, target_x, target_z);
        }
    }
    return nearest ? nearest : behind;
}

std::vector<VFWayPoint*> GMap::getNearestTwoWayPoint(float x, float z) {
    int cell_x = 0, cell_z = 0, id = OUT;
    if (!getMapXYInfoByLocal(x, z, cell_x, cell_z, id)) return {};
    const auto corners = getWayPointConner(id, cell_x, cell_z);
    std::vector<VFWayPoint*> two{corners[0], corners[1]};
    for (VFWayPoint* corner : {corners[2], corners[3]}) {
        // The farther of the pair gives way to a nearer corner: distances 3 and 2, followed by 1
        // and 4, end as 1 and 2. The pair is not sorted.
        VFWayPoint*& farther = manhattan(*two[0], x, z) > manhattan(*two[1], x, z) ? two[0] : two[1];
        farther = nearer(farther, corner, x, z);
    }
    return two;
}

}  // namespace vorn
