#pragma once

#include "game/combat/turrets/siege_turret.h"
#include "game/prelude.h"

namespace vorn {

/// A tower that turns its body and then its barrel before it fires.
class GBDGunTower : public SiegeTurret {
    COMPONENT(GBDGunTower, SiegeTurret)

    ENUM(ACT, IDLE, ROT_BODY_TO_TARGET, SHOW_FLOOR_CIRCLE, ROT_PO_TO_TARGET, SHOOT_READY, AFTER_SHOOTED, GOING_DIE,
         GO_DIRTY);

    Ref<Object> go_body_tower;
    Ref<Object> go_po_tower;    // the barrel
    Ref<Object> go_shot_pivot;  // the muzzle
    float po_rot_speed = 1.f;   // radians a second
    FIELDS(go_body_tower, go_po_tower, go_shot_pivot, po_rot_speed)

    void init(int uid, Ref<VoxelField> field) override;
    bool fireNow(int fire_idx) override;
    bool is_die() const override { return _act == ACT::GOING_DIE || _act == ACT::GO_DIRTY; }
    void showTargetOnFloor() override;
    virtual bool fireGunTower() { return false; }

    ACT act() const { return _act; }

private:
    void act_for(float tick) override;
    void setGoingDie() override { _act = ACT::GOING_DIE; }
    void setGoDirty() override { _act = ACT::GO_DIRTY; }
    void setRotBodyToTarget();
    void setRotPoToTarget();
    void setToShootReady();
    void shotNow();

    ACT _act = ACT::IDLE;
    Ref<Object> _go_for_axis_system;  // the part being turned
};

}  // namespace vorn
