/*
 * Takes a gun tower through one shot at a time: idle, turn the body, turn the barrel, warn, fire,
 * idle again. act_for runs the current state, while the set methods start the next one or pass
 * straight on when its speed or time is not set. Body and barrel share _go_for_axis_system and
 * _last_target_forward, so they have to turn one after the other.
 */
#include "game/combat/turrets/gbd_gun_tower.h"

#include "game/combat/weapons/just_shot_info.h"

namespace vorn {

REGISTER_COMPONENT(GBDGunTower)

void GBDGunTower::init(int uid, Ref<VoxelField> field) {
    SiegeTurret::init(uid, field);
    _act = ACT::IDLE;
}

bool GBDGunTower::fireNow(int) {
    setRotBodyToTarget();
    return true;
}

void GBDGunTower::act_for(float tick) {
    switch (_act) {
        case ACT::IDLE: fire_when_ready(); break;
        case ACT::ROT_BODY_TO_TARGET:
            if (turn(*_go_for_axis_system, body_rot_speed * Time::delta())) setRotPoToTarget();
            break;
        case ACT::ROT_PO_TO_TARGET:
            if (turn(*_go_for_axis_system, po_rot_speed * Time::delta())) showTargetOnFloor();
            break;
        case ACT::SHOW_FLOOR_CIRCLE:
            if (_ticker.runTick(tick)) setToShootReady();
            break;
        case ACT::SHOOT_READY: shotNow(); break;
        case ACT::AFTER_SHOOTED: _act = ACT::IDLE; break;
        case ACT::GOING_DIE: break;
        case ACT::GO_DIRTY: runGoDirty(tick, destroy_y); break;
    }
}

void GBDGunTower::setRotBodyToTarget() {
    _go_for_axis_system = go_body_tower;
    if (body_rot_speed < negligible) return setRotPoToTarget();
    _act = ACT::ROT_BODY_TO_TARGET;
}

void GBDGunTower::setRotPoToTarget() {
    _go_for_axis_system = go_po_tower;
    // The search left a direction along the ground. The barrel needs one from its own position,
    // and overwriting the shared direction is possible only because the body no longer uses it.
    _last_target_forward = normalized(_last_target_coord - go_po_tower->position());
    if (po_rot_speed < negligible) return showTargetOnFloor();
    _act = ACT::ROT_PO_TO_TARGET;
}

void GBDGunTower::showTargetOnFloor() {
    if (aim_time <= 0.f) return setToShootReady();
    _ticker.setInfoAndStart(aim_time);
    _act = ACT::SHOW_FLOOR_CIRCLE;
}

void GBDGunTower::setToShootReady() {
    // turn is content within a degree, and a barrel without a speed has not turned at all, so it
    // is set exactly here.
    _go_for_axis_system->set_forward(_last_target_forward);
    _act = ACT::SHOOT_READY;
}

void GBDGunTower::shotNow() {
    // A refusal by the weapon leaves the state at SHOOT_READY, and the next step asks again.
    if (!shot_info->shotNow()) return;
    fireGunTower();
    _act = ACT::AFTER_SHOOTED;
}

}  // namespace vorn
