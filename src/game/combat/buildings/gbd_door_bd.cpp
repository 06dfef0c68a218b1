/*
 * Moves a gate between its closed and open poses and keeps the voxel field's cells in step.
 * tryOpen() and tryClose() start the ticker and enable the component; run() then poses the parts
 * by the eased progress until openNow() or closeNow() sets the exact end pose and disables it
 * again. Cells are freed once during opening, and closed only when the gate has fully shut.
 */
#include "game/combat/buildings/gbd_door_bd.h"

#include "game/foundation/hub/game_control.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(GBDoorPart)
REGISTER_COMPONENT(GBDoorBD)

void GBDoorPart::init() {
    // The moves are worked out once, so coordinates changed later need another init() before the
    // parts follow them.
    _dist_vec = open_coord - close_coord;
    _rot_vec = open_rot - close_rot;
}

void GBDoorPart::pose(Vec3 position, Vec3 euler) {
    object().set_local_position(position);
    object().set_local_euler(euler);
}

void GBDoorBD::init(int uid, Ref<VoxelField> field) {
    firstInit(uid, field);
    for (const auto part : door_parts) part->init();
}

void GBDoorBD::settleIdx(int sx, int ex, int sz, int ez) {
    // The base class goes first because opening and closing pass the map indices to the field. A
    // first state of NONE then leaves the gate as it is.
    GunBD::settleIdx(sx, ex, sz, ez);
    setDoorState(first_door_state);
}

void GBDoorBD::setDoorState(DOOR_ST state) {
    switch (state) {
        case DOOR_ST::CLOSED: return closeNow();
        case DOOR_ST::CLOSING: return tryClose(close_run_tick);
        case DOOR_ST::OPENING: return tryOpen(open_run_tick);
        case DOOR_ST::OPENED: return openNow();
        case DOOR_ST::NONE: return;
    }
}

void GBDoorBD::tryOpen(float seconds) {
    // A gate that is already opening or open is left alone, so repeated calls do not restart the
    // motion.
    if (_door_state != DOOR_ST::OPENING && _door_state != DOOR_ST::OPENED) start_moving(DOOR_ST::OPENING, seconds);
}

void GBDoorBD::tryClose(float seconds) {
    if (_door_state != DOOR_ST::CLOSING && _door_state != DOOR_ST::CLOSED) start_moving(DOOR_ST::CLOSING, seconds);
}

void GBDoorBD::openNow() {
    if (_door_state == DOOR_ST::OPENED) return;
    come_to_rest(DOOR_ST::OPENED);
    for (const auto part : door_parts) part->setToOpen();
    field_open_door();
}

void GBDoorBD::closeNow() {
    if (_door_state == DOOR_ST::CLOSED) return;
    come_to_rest(DOOR_ST::CLOSED);
    for (const auto part : door_parts) part->setToClose();
    _field->closeDoor(this, map_x_idx(), map_z_idx(), grid_size[0], grid_size[1]);
    // Lets the next opening free the cells again.
    _field_open_door_done = false;
}

bool GBDoorBD::run(float) {
    if (_door_state == DOOR_ST::CLOSING) {
        runClosing();
    } else if (_door_state == DOOR_ST::OPENING) {
        runOpening();
    } else {
        set_enabled(false);
    }
    return true;
}

void GBDoorBD::start_moving(DOOR_ST state, float seconds) {
    _ticker.setInfoAndStart(seconds, true);
    _door_state = state;
    set_enabled(true);
}

void GBDoorBD::come_to_rest(DOOR_ST state) {
    // Ends a motion that is still under way when the gate is opened or closed at once.
    _ticker.state = Ticker::STATE::FINISH;
    _door_state = state;
    set_enabled(false);
}

void GBDoorBD::runOpening() {
    if (_ticker.runTick(GameControl::frame_tick) || _ticker.sin_f >= 1.f) return openNow();
    // With a factor of .6 the cells are freed at an eased progress of .6, before the parts come to
    // rest. With 1 they are freed by openNow() at the end.
    if (_ticker.sin_f >= field_open_factor) field_open_door();
    for (const auto part : door_parts) part->runOpen(_ticker.sin_f);
}

void GBDoorBD::runClosing() {
    if (_ticker.runTick(GameControl::frame_tick)) return closeNow();
    for (const auto part : door_parts) part->runClose(_ticker.sin_f);
}

void GBDoorBD::field_open_door() {
    // Reached both from the middle of the motion and from openNow(), but the field must hear of it
    // once. The flag lasts until closeNow(), so a gate reopened while closing does not free its
    // cells twice.
    if (std::exchange(_field_open_door_done, true)) return;
    _field->openDoor(this, map_x_idx(), map_z_idx(), grid_size[0], grid_size[1]);
}

}  // namespace vorn
