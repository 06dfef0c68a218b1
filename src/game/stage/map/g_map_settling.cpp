/*
 * Places buildings on rectangles of cells and takes them off again. Two records are involved: the
 * building slots in each tile and the represent id of each cell. The first settleTo tests the
 * whole rectangle before it writes, so a refused placement leaves every tile as it was. The
 * overload with an id, emptyTo and the door functions build on it and then write the ids over the
 * rectangle cut to the grid.
 */
#include "game/combat/buildings/gun_bd.h"
#include "game/stage/map/g_map.h"

namespace vorn {

namespace {

using Code = GMap::RET::CODE;
using Way = GMap::SETTLE_WAY;

Code test_cell(const GTile& tile, Way way, Ref<GunBD> building) {
    const bool is_empty = tile.current_objs_count() <= 0;
    switch (way) {
        case Way::IF_EMPTY: return is_empty ? Code::SUCCESS : Code::FAIL;
        case Way::EXIST_OR_EMPTY: return is_empty || tile.searchObjs(building) >= 0 ? Code::SUCCESS : Code::FAIL;
        case Way::ADD: return tile.isEnableAddObjs(building) ? Code::SUCCESS : Code::OVERFLOW;
        // DO_EMPTY and OVERWRITE land here: whatever stands on the cell is removed later, so
        // nothing can refuse them.
        default: return Code::SUCCESS;
    }
}

}  // namespace

GMap::RET GMap::settleTo(SETTLE_WAY way, int x, int z, Ref<GunBD> building, int x_length, int z_length) {
    settle_tile_list.clear();
    // A negative corner is refused outright, even when part of the rectangle would reach into the
    // grid.
    if (x < 0 || z < 0) return {Code::OUT_OF_AREA};
    for (int dx = 0; dx < x_length; ++dx) {
        for (int dz = 0; dz < z_length; ++dz) {
            GTile* tile = getGTile(x + dx, 0, z + dz);
            if (!tile) return {Code::OUT_OF_AREA};
            const Code code = test_cell(*tile, way, building);
            // The answer carries the indices of the first cell that refused. The tiles accepted so
            // far stay in the list until the next call clears it.
            if (code != Code::SUCCESS) return {code, {tile->x_idx, tile->y_idx, tile->z_idx}};
            settle_tile_list.push_back(tile);
        }
    }
    // A zero or negative length runs no loop, which counts as a failure and not as an empty
    // success.
    if (settle_tile_list.empty()) return {Code::FAIL};

    for (GTile* tile : settle_tile_list) {
        // ADD and EXIST_OR_EMPTY must keep the present occupants; the other ways start from bare
        // slots.
        if (way != Way::ADD && way != Way::EXIST_OR_EMPTY) tile->emptyAllObjs();
        if (way != Way::DO_EMPTY) tile->tryAddObjs(building);
    }
    return {Code::SUCCESS};
}

GMap::RET GMap::settleTo(int represent_id, SETTLE_WAY way, int x, int z, Ref<GunBD> building, int x_length,
                         int z_length) {
    const RET result = settleTo(way, x, z, building, x_length, z_length);
    if (result.ret_code == Code::SUCCESS) fillRepresent(represent_id, clipped(x, z, x_length, z_length));
    return result;
}

bool GMap::emptyTo(int x, int z, int x_length, int z_length) {
    settleTo(Way::DO_EMPTY, x, z, nullptr, x_length, z_length);
    const CellRange cells = clipped(x, z, x_length, z_length);
    for (int cell_x = cells.low_x; cell_x <= cells.high_x; ++cell_x) {
        for (int cell_z = cells.low_z; cell_z <= cells.high_z; ++cell_z) {
            // NOT_MOVE cells keep their id, so emptying a rectangle does not open them.
            if (getMapRepresentId(cell_x, 0, cell_z) != NOT_MOVE) setMapRepresent(EMPTY, cell_x, 0, cell_z);
        }
    }
    return true;
}

void GMap::openDoor(Ref<GunBD> door, int x, int z, int x_length, int z_length) {
    // The roads are laid while the cells are plain floor, so that they lead through the gateway.
    emptyTo(x, z, x_length, z_length);
    setWayPointConnectByMapWallStyle(x, z, x_length, z_length);
    settleTo(Way::IF_EMPTY, x, z, door, x_length, z_length);
    fillRepresent(OPENED_DOOR + door->uid(), clipped(x, z, x_length, z_length));
}

void GMap::closeDoor(Ref<GunBD> door, int x, int z, int x_length, int z_length) {
    settleTo(Way::OVERWRITE, x, z, door, x_length, z_length);
    setWayPointConnectByMapWallStyle(x, z, x_length, z_length);
    fillRepresent(door->uid(), clipped(x, z, x_length, z_length));
}

GMap::CellRange GMap::clipped(int x, int z, int x_length, int z_length) const {
    // The high ends are inclusive. With x = -1 and x_length = 3 on a grid 10 wide, low_x is 0 and
    // high_x is min(2, 10) - 1 = 1. A rectangle wholly outside gives a high end below the low one,
    // and the callers' loops do nothing.
    return {std::max(x, 0), std::max(z, 0), std::min(x + x_length, map_grid_count.x) - 1,
            std::min(z + z_length, map_grid_count.z) - 1};
}

void GMap::fillRepresent(int id, CellRange cells) {
    for (int x = cells.low_x; x <= cells.high_x; ++x) {
        for (int z = cells.low_z; z <= cells.high_z; ++z) setMapRepresent(id, x, 0, z);
    }
}

}  // namespace vorn
