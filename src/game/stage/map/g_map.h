#pragma once

#include "game/prelude.h"
#include "game/stage/map/g_tile.h"
#include "game/stage/map/vf_way_point.h"

namespace vorn {

/// The grid of a stage: what each cell is, which building stands on it, and the roads around obstacles.
/// "Local" positions are in the space of the map's object. Only layer 0 of the grid is ever used.
class GMap : public Component {
    COMPONENT(GMap, Component)

    // Represent ids. Any other id of 0 or more is the uid of the building on the cell; below 0 is open ground.
    static constexpr int UNKNOWN = -99;
    static constexpr int EMPTY = -1;
    static constexpr int GARBAGE = -2;  // can be walked over, but nothing is placed on it
    static constexpr int OUT = -3;      // what look-ups report outside the grid
    static constexpr int NOT_MOVE = 100000;
    static constexpr int OPENED_DOOR = 1000000;  // plus the door's uid
    static constexpr int X = 0, Y = 1, Z = 2;

    using IsStandOnValidRegion = Callback<bool(Vec3 world_position)>;

    ENUM(SETTLE_WAY, IF_EMPTY = 0, OVERWRITE = 1, ADD = 2, EXIST_OR_EMPTY = 3, DO_EMPTY = 4);

    struct RET {
        ENUM(CODE, UNKNOWN = -1, SUCCESS = 0, FAIL = 1, ALREADY_EXIST = 2, OUT_OF_AREA = 3, OVERFLOW = 4);

        CODE ret_code = CODE::UNKNOWN;
        Vec3i idx{0};  // the cell that was in the way
    };

    /// The cell that a finger last picked.
    struct InputInfo {
        ENUM(ST, IDLE = 0, PUSHED = 1, POPED = 2);

        ST st = ST::IDLE;
        Vec3i idx{0};
        GTile* cur_gtile = nullptr;
        int represented_id = -1;

        void setIDLE() { *this = {.idx = idx}; }
    };

    struct MapGridInfo {
        int x = 0, z = 0, map_idx = 0, x_count = 0, z_count = 0;
    };

    bool is_xz_plane = true;
    Vec3i map_grid_count{1};
    std::vector<Ref<GTileInfo>> tile_infos;
    int GTILE_MAX_OBJS = 1;
    Vec3 local_grid_size{1.f};
    bool use_auto_conner = true;  // centres the grid on the map's origin; way points fit only such a grid
    Vec3 start_conner_local;
    Ref<Object> map_pivot_lt, map_pivot_rt, map_pivot_lb, map_pivot_rb;  // moved to the corners; top is +z
    Ref<Object> coord_converter;
    std::vector<Ref<GMapTileBlock>> tile_blocks;  // later ones paint over earlier ones

    IsStandOnValidRegion check_valid_Region;  // an extra test for the searches of a free place
    std::vector<GTile*> settle_tile_list;     // the cells of the last settle

    // ---- Building ----
    void initCam(Ref<Camera> camera);
    void init(int x_count, int y_count, int z_count);
    void createMap(int slots, int x_count, int y_count, int z_count);
    void setTileBlockToMap(Ref<GMapTileBlock> block);
    void setCollider(Ref<BoxCollider> collider) { _collider = collider; }
    void setColliderLayer(int layer);

    Vec3 world_grid_size() const { return _world_grid_size; }
    Vec3 world_map_center() const { return _world_map_center; }
    Vec3 local_map_center() const { return _local_map_center; }
    Vec3 local_map_length() const { return _local_map_length; }
    Vec3 world_map_length() const { return _world_map_length; }

    // ---- Cells. Indices truncate toward zero and are not range-checked; a GTile is null outside the grid. ----
    bool contains(int x, int z) const { return x >= 0 && x < map_grid_count.x && z >= 0 && z < map_grid_count.z; }
    GTile* getGTile(int x, int y, int z);
    GTile* getGTileByLocalCoord(float x, float y, float z);
    GTile* getGTileByWorldCoord(float x, float y, float z);
    Vec3i getIndexByLocalXZCoord(float x, float y, float z) const;
    void getIndexByLocalXZCoord(float x, float z, int& ix, int& iz) const;
    /// Honours a rotation of the map, which the other world look-ups do not.
    Vec3i getIndexByWorldXZCoord(float x, float y, float z) const;
    void getIndexByWorldXZCoord(float x, float y, float z, int& ix, int& iz) const;
    /// False, with the id OUT, outside the grid.
    bool getMapXYInfoByLocal(float x, float z, int& ix, int& iz, int& id) const;
    bool getMapXYInfoByWorld(float x, float y, float z, int& ix, int& iz, int& id) const;
    /// The represent id under a local position; OUT outside the grid.
    int represent_id_at(Vec3 local_position) const;
    /// OUT outside the grid.
    int getMapRepresentId(int x, int y, int z) const;
    void setMapRepresent(int id, int x, int y, int z);
    void resetAllMapRepresent();
    Vec3 mapLocalCoord(int x, int y, int z) const;
    Vec3 mapWorldCoord(int x, int y, int z) const;
    /// The centre of the cell that holds the position.
    Vec3 convertToGridUnit(Vec3 world_position) const;

    // ---- Places to stand, in world positions ----
    static bool is_standable(int id) { return id == EMPTY || id >= OPENED_DOOR; }
    /// Whether the player may step on a cell of that id.
    static bool is_walkable(int id) { return id == GARBAGE || is_standable(id); }
    bool IsStandOnValidGrid(int& ix, int& iz, Vec3 world_position) const;
    bool IsStandOnValidGrid(Vec3 world_position) const;
    /// The first free place on the way from `start` toward `target`. On failure `position` is the last one tried.
    bool SearchValidGrid(Vec3& position, Vec3 start, Vec3 target) const;
    /// Tries four places on a circle, a quarter turn apart.
    bool SearchValidGridAround(Vec3& position, Vec3 center, float radius) const;

    // ---- Tile kinds ----
    Ref<GTileInfo> searchTileInfo(std::string_view tag) const;
    Ref<GTileInfo> searchTileInfo(int uid) const;
    int searchTileInfoIDX(std::string_view tag) const;
    int searchTileInfoIDX(int uid) const;
    void setMapByIDX(int x, int y, int z, int index);
    bool setMapByTileInfoTag(int x, int y, int z, std::string_view tag);
    bool setMapByTileInfoUID(int x, int y, int z, int uid);
    static int tryGetTileInfoUID() { return TILE_INFO_UID_COUNTER++; }

    // ---- Picking cells with the first finger ----
    const InputInfo& input_info() const { return _input_info; }
    float hit_distance() const { return _hit_distance; }
    bool isPushed();
    bool isPoped();
    bool getInput();
    bool CheckInput_WithoutCoordConverter();
    /// The cell at a point given in fractions of the screen.
    std::optional<Vec3i> searchMapIdxInScreen(float nx, float ny);
    /// The same on a floor enlarged by the `scale_up` of the first call.
    std::optional<Vec3i> searchMapIdxInScreen(float nx, float ny, float scale_up);

    // ---- Settling buildings: all of a footprint or nothing ----
    RET settleTo(SETTLE_WAY way, int x, int z, Ref<GunBD> building, int x_length, int z_length);
    RET settleTo(int represent_id, SETTLE_WAY way, int x, int z, Ref<GunBD> building, int x_length, int z_length);
    bool emptyTo(int x, int z, int x_length, int z_length);
    void openDoor(Ref<GunBD> door, int x, int z, int x_length, int z_length);
    void closeDoor(Ref<GunBD> door, int x, int z, int x_length, int z_length);

    // ---- Roads, in local positions. Distances are Manhattan distances; a search that finds nothing gives null. ----
    void makeWayPoint();
    /// Lays roads around the settled buildings alone.
    void setWayPointConnectByMap();
    void refreshAllRoad() { setWayPointConnectByMap(); }
    /// Lays roads wherever open ground meets a building or a wall.
    void setWayPointConnectByMapWallStyle();
    void setWayPointConnectByMapWallStyle(int x, int z, int x_length, int z_length);
    static bool IsOpenWay(int a, int b);
    static bool IsOpenWayEdge(int id) { return id >= 0 && id != NOT_MOVE; }
    /// Null outside the lattice.
    VFWayPoint* way_point(int x, int z);
    Vec3 GetWaypointLocalPos(int x, int z) const;
    /// The outer corners of the building `settle_id` that stands on the cell, or else the corners of the cell.
    std::array<VFWayPoint*, 4> getWayPointConner(int settle_id, int x, int z);
    VFWayPoint* searchNearestOpenedVFWayPoint(float x, float z);
    /// Only a neighbour that is nearer to the target than `from` is.
    static VFWayPoint* searchNextWayPoint(const VFWayPoint* from, float target_x, float target_z);
    static VFWayPoint* searchNextWayPointNoDist(const VFWayPoint* from, float target_x, float target_z);
    /// Turns back against `moving_direction` only in a dead end.
    static VFWayPoint* searchNextWayPointNoDist(const VFWayPoint* from, Vec3 moving_direction, float target_x,
                                                float target_z);
    /// Empty outside the grid.
    std::vector<VFWayPoint*> getNearestTwoWayPoint(float x, float z);

private:
    /// An inclusive rectangle of cells.
    struct CellRange {
        int low_x, low_z, high_x, high_z;
    };

    static inline int TILE_INFO_UID_COUNTER = 0;

    void placeCorners();
    std::optional<std::size_t> cellOffset(int x, int y, int z) const;
    /// The part of a footprint that lies inside the grid.
    CellRange clipped(int x, int z, int x_length, int z_length) const;
    void fillRepresent(int id, CellRange cells);
    bool isFreePlace(Vec3 world_position) const;
    std::optional<Vec3> castAt(Vec2 screen_point, Ref<BoxCollider> floor);
    void pickCell(Vec3i index);
    std::optional<Vec3i> cellInScreen(Vec2 screen_fraction, Ref<BoxCollider> floor);
    template <class IsInnerOpen, class IsEdgeOpen>
    void wire(CellRange cells, IsInnerOpen is_inner_open, IsEdgeOpen is_edge_open);

    Ref<Camera> _collider_cam;
    float _target_z = 0.f;  // the length of a picking ray
    Ref<BoxCollider> _collider;
    Ref<BoxCollider> _increased_box_collider;
    float _hit_distance = 0.f;
    InputInfo _input_info;

    std::vector<GTile> _map;
    std::vector<int> _map_represent_id;
    std::vector<VFWayPoint> _way_points;

    Vec3 _world_grid_size, _start_conner_world;
    Vec3 _local_map_length, _world_map_length;
    Vec3 _local_map_center, _world_map_center;
    Vec3 _local_grid_f, _world_grid_f;                                                    // cells per unit
    Vec3 _local_grid_xn_vec, _local_grid_zn_vec, _world_grid_xn_vec, _world_grid_zn_vec;  // steps of one cell

    FIELDS(is_xz_plane, map_grid_count, tile_infos, GTILE_MAX_OBJS, local_grid_size, use_auto_conner,
           start_conner_local, map_pivot_lt, map_pivot_rt, map_pivot_lb, map_pivot_rb, coord_converter, tile_blocks,
           _collider)
};

}  // namespace vorn
