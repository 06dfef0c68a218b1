#pragma once

#include "game/combat/buildings/gun_bd.h"
#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// A moving part of a gate, with its local pose when closed and when open.
class GBDoorPart : public Component {
    COMPONENT(GBDoorPart, Component)

    Vec3 close_coord;
    Vec3 close_rot;
    Vec3 open_coord;
    Vec3 open_rot;
    FIELDS(close_coord, close_rot, open_coord, open_rot)

    void init();
    void runOpen(float f) { pose(close_coord + _dist_vec * f, close_rot + _rot_vec * f); }
    void runClose(float f) { pose(open_coord - _dist_vec * f, open_rot - _rot_vec * f); }
    void setToOpen() { pose(open_coord, open_rot); }
    void setToClose() { pose(close_coord, close_rot); }

private:
    void pose(Vec3 position, Vec3 euler);

    Vec3 _dist_vec;
    Vec3 _rot_vec;
};

/// A gate that frees its cells while it is open. It is enabled only while it moves.
class GBDoorBD : public GunBD {
    COMPONENT(GBDoorBD, GunBD)

    ENUM(DOOR_ST, NONE = -1, CLOSED, CLOSING, OPENING, OPENED);

    DOOR_ST first_door_state = DOOR_ST::NONE;
    float open_run_tick = 1.f;
    float field_open_factor = 1.f;  // the eased progress of opening at which the cells are freed
    float close_run_tick = 1.f;
    std::vector<Ref<GBDoorPart>> door_parts;
    FIELDS(first_door_state, open_run_tick, field_open_factor, close_run_tick, door_parts)

    bool isEnableTargetting() const override { return false; }
    void init(int uid, Ref<VoxelField> field) override;
    bool run(float tick) override;
    void settleIdx(int sx, int ex, int sz, int ez) override;

    DOOR_ST door_state() const { return _door_state; }
    void setDoorState(DOOR_ST state);
    void tryOpen(float seconds);
    void tryClose(float seconds);
    void openNow();
    void closeNow();

private:
    void start_moving(DOOR_ST state, float seconds);
    void come_to_rest(DOOR_ST state);
    void runOpening();
    void runClosing();
    void field_open_door();

    Ticker _ticker;
    DOOR_ST _door_state = DOOR_ST::NONE;
    bool _field_open_door_done = false;
};

}  // namespace vorn
