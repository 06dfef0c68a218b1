#pragma once

#include "game/prelude.h"

namespace vorn {

class GunBD;

/// A kind of floor tile.
class GTileInfo : public Component {
    COMPONENT(GTileInfo, Component)

    std::string tile_tag;
    int uid = -1;
    bool pass_ch = true;
    bool pass_bullet = true;
    FIELDS(tile_tag, uid, pass_ch, pass_bullet)
};

class GTileInfo_S00_00 : public GTileInfo {
    COMPONENT(GTileInfo_S00_00, GTileInfo)
};

/// Paints a rectangle of cells when the grid is built. The markers' local positions are map positions.
class GMapTileBlock : public Component {
    COMPONENT(GMapTileBlock, Component)

    Ref<GTileInfo> tile_info;
    int set_represent_id = -1;
    Ref<Object> start_go;  // in the cell of the lowest x and z
    Ref<Object> end_go;    // in the opposite cell, which is painted too
    FIELDS(tile_info, set_represent_id, start_go, end_go)
};

/// One cell of a GMap, with the buildings that stand on it. Buildings are matched by uid.
class GTile {
public:
    int x_idx = 0;
    int y_idx = 0;
    int z_idx = 0;
    int tile_info_idx = -1;
    Ref<GTileInfo> tile_info;
    Vec3 local_center_coord;
    Vec3 world_center_coord;

    void setObjsArrMax(int slots);
    int current_objs_count() const { return _current_objs_count; }
    int total_objs_slot() const { return static_cast<int>(_objs_arr.size()); }
    bool is_enable_add() const { return _current_objs_count < total_objs_slot(); }

    Ref<GunBD> objsByIdx(int slot) const;
    Ref<GunBD> objsByUID(int uid) const { return objsByIdx(searchObjs(uid)); }
    /// The slot, or -1.
    int searchObjs(int uid) const;
    int searchObjs(Ref<GunBD> building) const;
    bool isSameObjsExist(const GTile& other) const;
    bool isSameObjsExist(int uid) const { return searchObjs(uid) >= 0; }
    /// -1 when the first slot is empty.
    int first_building_uid() const;

    bool isEnableAddObjs(Ref<GunBD> building) const;
    /// The slot that holds the building afterwards, or -1 when the cell is full.
    int tryAddObjs(Ref<GunBD> building);
    void emptyAllObjs();

private:
    std::vector<Ref<GunBD>> _objs_arr;
    int _current_objs_count = 0;
};

}  // namespace vorn
