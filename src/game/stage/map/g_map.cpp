/*
 * Builds a stage's grid and answers what lies at a position, where a character may stand and which
 * tile kind a cell has. createMap fixes the sizes, the corners and the step vectors, then fills
 * the cells and marks them as blocked; tile blocks are painted on top afterwards. Cells and
 * represent ids are two parallel arrays that share the offset from cellOffset. A position first
 * becomes a truncated index, which may lie outside the grid, and only the range check in
 * cellOffset turns that into null or OUT.
 */
#include "game/stage/map/g_map.h"

#include "engine/physics/collider.h"

namespace vorn {

REGISTER_COMPONENT(GMap)

namespace {

// Truncation goes toward zero: 2.7 cells from the corner is cell 2, but -0.4 is cell 0, so a point
// less than one cell below the low edge still counts as the first cell.
Vec3i cell_of(Vec3 offset_from_corner, Vec3 cells_per_unit) {
    const Vec3 cells = offset_from_corner * cells_per_unit;
    return {truncate_to_int(cells.x), 0, truncate_to_int(cells.z)};
}

// The extra half step leads from the cell's low corner to its middle: with the corner at x = -2
// and cells of size 1, cell 0 is centred on -1.5.
Vec3 cell_center(Vec3 corner, Vec3 x_step, Vec3 z_step, int x, int z) {
    return corner + x_step * (static_cast<float>(x) + .5f) + z_step * (static_cast<float>(z) + .5f);
}

// Null entries are skipped, the first match wins, and -1 means no match.
template <class Matches>
int index_of(const std::vector<Ref<GTileInfo>>& infos, Matches matches) {
    const auto found = std::ranges::find_if(infos, [&](Ref<GTileInfo> info) { return info && matches(*info); });
    return found == infos.end() ? -1 : static_cast<int>(found - infos.begin());
}

}  // namespace

// ---- Building ----

void GMap::init(int x_count, int y_count, int z_count) {
    // Both members hold pointers into _map, which createMap is about to rebuild, so they are
    // emptied first.
    _input_info = {};
    settle_tile_list.clear();
    createMap(GTILE_MAX_OBJS, x_count, y_count, z_count);
}

void GMap::createMap(int slots, int x_count, int y_count, int z_count) {
    map_grid_count = glm::max(Vec3i(x_count, y_count, z_count), 1);
    _world_grid_size = local_grid_size * object().world_scale();
    _local_map_length = local_grid_size * Vec3(map_grid_count);
    _world_map_length = _world_grid_size * Vec3(map_grid_count);
    _local_grid_f = 1.f / local_grid_size;
    _world_grid_f = 1.f / _world_grid_size;
    // Needs the lengths and grid sizes above; mapLocalCoord and mapWorldCoord below need the
    // corner and step vectors set in here.
    placeCorners();

    _map.clear();
    // The nesting must match cellOffset, x outermost and z innermost, or a tile's own indices
    // would disagree with its place in _map.
    for (int x = 0; x < map_grid_count.x; ++x) {
        for (int y = 0; y < map_grid_count.y; ++y) {
            for (int z = 0; z < map_grid_count.z; ++z) {
                GTile& tile = _map.emplace_back();
                tile.x_idx = x;
                tile.y_idx = y;
                tile.z_idx = z;
                tile.local_center_coord = mapLocalCoord(x, 0, z);
                tile.world_center_coord = mapWorldCoord(x, 0, z);
                tile.setObjsArrMax(slots);
            }
        }
    }
    // Takes its size from _map, so it has to follow the filling of the cells.
    resetAllMapRepresent();

    if (_collider) {
        _collider->center = _local_map_center;
        _collider->size = {_local_map_length.x, 1.f, _local_map_length.z};
    }
}

void GMap::placeCorners() {
    const Vec3 along_x{_local_map_length.x, 0.f, 0.f};
    const Vec3 along_z{0.f, 0.f, _local_map_length.z};
    if (use_auto_conner) start_conner_local = (along_x + along_z) * -.5f;
    const Vec3 corner = flattened(start_conner_local);
    map_pivot_lb->set_local_position(corner);
    map_pivot_rb->set_local_position(corner + along_x);
    map_pivot_lt->set_local_position(corner + along_z);
    map_pivot_rt->set_local_position(corner + along_x + along_z);

    // Half a unit down, so that the collider of height 1 which createMap centres here has its top
    // face level with the corners.
    _local_map_center = corner + (along_x + along_z + axis::down) * .5f;
    _world_map_center = (map_pivot_lt->position() + map_pivot_rb->position()) * .5f;
    _start_conner_world = map_pivot_lb->position();
    _local_grid_xn_vec = normalized(along_x) * local_grid_size;
    _local_grid_zn_vec = normalized(along_z) * local_grid_size;
    // Measured between the moved pivots rather than along the local axes, so the step directions
    // follow the map's rotation.
    _world_grid_xn_vec = normalized(map_pivot_rt->position() - map_pivot_lt->position()) * _world_grid_size;
    _world_grid_zn_vec = normalized(map_pivot_lt->position() - _start_conner_world) * _world_grid_size;
}

void GMap::setTileBlockToMap(Ref<GMapTileBlock> block) {
    // Both end cells belong to the block, and nothing is painted if the start cell is past the end
    // cell on x or z. On a grid 10 cells wide, a block from cell 8 to cell 12 paints 8 and 9.
    const Vec3i low = cell_of(block->start_go->local_position() - start_conner_local, _local_grid_f);
    const Vec3i high = cell_of(block->end_go->local_position() - start_conner_local, _local_grid_f);
    for (int z = std::max(low.z, 0); z <= std::min(high.z, map_grid_count.z - 1); ++z) {
        for (int x = std::max(low.x, 0); x <= std::min(high.x, map_grid_count.x - 1); ++x) {
            getGTile(x, 0, z)->tile_info = block->tile_info;
            setMapRepresent(block->set_represent_id, x, 0, z);
        }
    }
}

void GMap::setColliderLayer(int layer) {
    if (_collider) _collider->object().set_layer(layer);
}

// ---- Cells ----

std::optional<std::size_t> GMap::cellOffset(int x, int y, int z) const {
    // With counts 3, 1 and 4, cell (2, 0, 1) is at (2 * 1 + 0) * 4 + 1 = 9.
    if (_map.empty() || !contains(x, z) || y < 0 || y >= map_grid_count.y) return std::nullopt;
    return (x * map_grid_count.y + y) * map_grid_count.z + z;
}

GTile* GMap::getGTile(int x, int y, int z) {
    // The pointer goes stale when createMap rebuilds _map.
    const auto offset = cellOffset(x, y, z);
    return offset ? &_map[*offset] : nullptr;
}

GTile* GMap::getGTileByLocalCoord(float x, float y, float z) {
    const Vec3i cell = getIndexByLocalXZCoord(x, y, z);
    return getGTile(cell.x, 0, cell.z);
}

GTile* GMap::getGTileByWorldCoord(float x, float y, float z) {
    int ix = 0, iz = 0;
    getIndexByWorldXZCoord(x, y, z, ix, iz);
    return getGTile(ix, 0, iz);
}

Vec3i GMap::getIndexByLocalXZCoord(float x, float y, float z) const {
    return cell_of(Vec3(x, y, z) - start_conner_local, _local_grid_f);
}

void GMap::getIndexByLocalXZCoord(float x, float z, int& ix, int& iz) const {
    const Vec3i cell = getIndexByLocalXZCoord(x, 0.f, z);
    ix = cell.x;
    iz = cell.z;
}

Vec3i GMap::getIndexByWorldXZCoord(float x, float y, float z) const {
    // Moving the converter there and reading it back in its parent's space lets the object
    // hierarchy undo the transform. Each call overwrites the converter's position, although the
    // method is const.
    coord_converter->set_position({x, y, z});
    return cell_of(coord_converter->local_position() - start_conner_local, _local_grid_f);
}

void GMap::getIndexByWorldXZCoord(float x, float y, float z, int& ix, int& iz) const {
    const Vec3i cell = cell_of(Vec3(x, y, z) - _start_conner_world, _world_grid_f);
    ix = cell.x;
    iz = cell.z;
}

bool GMap::getMapXYInfoByLocal(float x, float z, int& ix, int& iz, int& id) const {
    // The indices are written even when the result is false, and may then lie outside the grid.
    getIndexByLocalXZCoord(x, z, ix, iz);
    id = getMapRepresentId(ix, 0, iz);
    return contains(ix, iz);
}

bool GMap::getMapXYInfoByWorld(float x, float y, float z, int& ix, int& iz, int& id) const {
    getIndexByWorldXZCoord(x, y, z, ix, iz);
    id = getMapRepresentId(ix, 0, iz);
    return contains(ix, iz);
}

int GMap::represent_id_at(Vec3 local_position) const {
    const Vec3i cell = cell_of(local_position - start_conner_local, _local_grid_f);
    return getMapRepresentId(cell.x, 0, cell.z);
}

int GMap::getMapRepresentId(int x, int y, int z) const {
    const auto offset = cellOffset(x, y, z);
    return offset ? _map_represent_id[*offset] : OUT;
}

void GMap::setMapRepresent(int id, int x, int y, int z) {
    if (const auto offset = cellOffset(x, y, z)) _map_represent_id[*offset] = id;
}

// Cells stay blocked until something gives them another id.
void GMap::resetAllMapRepresent() { _map_represent_id.assign(_map.size(), NOT_MOVE); }

Vec3 GMap::mapLocalCoord(int x, int /*y*/, int z) const {
    return cell_center(flattened(start_conner_local), _local_grid_xn_vec, _local_grid_zn_vec, x, z);
}

Vec3 GMap::mapWorldCoord(int x, int /*y*/, int z) const {
    return cell_center(_start_conner_world, _world_grid_xn_vec, _world_grid_zn_vec, x, z);
}

Vec3 GMap::convertToGridUnit(Vec3 world_position) const {
    const Vec3i cell = cell_of(world_position - _start_conner_world, _world_grid_f);
    return mapWorldCoord(cell.x, 0, cell.z);
}

// ---- Places to stand ----

bool GMap::IsStandOnValidGrid(int& ix, int& iz, Vec3 world_position) const {
    int id = OUT;
    return getMapXYInfoByWorld(world_position.x, world_position.y, world_position.z, ix, iz, id) && is_standable(id);
}

bool GMap::IsStandOnValidGrid(Vec3 world_position) const {
    int ix = 0, iz = 0;
    return IsStandOnValidGrid(ix, iz, world_position);
}

bool GMap::isFreePlace(Vec3 world_position) const {
    // When check_valid_Region is unset, the grid test alone decides.
    return (!check_valid_Region || check_valid_Region(world_position)) && IsStandOnValidGrid(world_position);
}

bool GMap::SearchValidGrid(Vec3& position, Vec3 start, Vec3 target) const {
    position = start;
    if (isFreePlace(position)) return true;
    // Aimed between cell centres, not the raw points. Half-cell steps keep a walk along x from
    // jumping over a cell; with 10 cells on x, the 11 tries reach 5.5 cells from the start, even
    // if that passes the target.
    const Vec3 step = normalized(convertToGridUnit(target) - convertToGridUnit(start)) * (_world_grid_size.x * .5f);
    for (int steps = 0; steps <= map_grid_count.x; ++steps) {
        position += step;
        if (isFreePlace(position)) return true;
    }
    return false;
}

bool GMap::SearchValidGridAround(Vec3& position, Vec3 center, float radius) const {
    Vec3 offset = normalized(flattened(Rng::on_unit_sphere())) * radius;
    for (int turn = 0; turn < 4; ++turn) {
        position = center + offset;
        if (isFreePlace(position)) return true;
        offset = angle_axis(90.f, axis::up) * offset;
    }
    return false;
}

// ---- Tile kinds ----

Ref<GTileInfo> GMap::searchTileInfo(std::string_view tag) const {
    const int index = searchTileInfoIDX(tag);
    return index < 0 ? nullptr : tile_infos[index];
}

Ref<GTileInfo> GMap::searchTileInfo(int uid) const {
    const int index = searchTileInfoIDX(uid);
    return index < 0 ? nullptr : tile_infos[index];
}

int GMap::searchTileInfoIDX(std::string_view tag) const {
    // An empty tag finds nothing, so infos without a tag are not matched by it.
    return tag.empty() ? -1 : index_of(tile_infos, [&](const GTileInfo& info) { return info.tile_tag == tag; });
}

int GMap::searchTileInfoIDX(int uid) const {
    return index_of(tile_infos, [&](const GTileInfo& info) { return info.uid == uid; });
}

void GMap::setMapByIDX(int x, int y, int z, int index) {
    // A cell outside the grid or a bad index throws before the tile is changed. The represent id
    // stays as it was.
    GTile& tile = _map[cellOffset(x, y, z).value()];
    tile.tile_info = tile_infos.at(index);
    tile.tile_info_idx = index;
}

bool GMap::setMapByTileInfoTag(int x, int y, int z, std::string_view tag) {
    const int index = searchTileInfoIDX(tag);
    if (index >= 0) setMapByIDX(x, y, z, index);
    return index >= 0;
}

bool GMap::setMapByTileInfoUID(int x, int y, int z, int uid) {
    const int index = searchTileInfoIDX(uid);
    if (index >= 0) setMapByIDX(x, y, z, index);
    return index >= 0;
}

}  // namespace vorn
