/*
 * Declares a crossbow whose state machine is stepped from on_update while the game is not paused.
 * ArmRotInfo holds the parts and poses and moves them, while the turret around it decides when.
 * Its states pass through start_wing_move when a timed wing move begins, and through setGoIDLE
 * when the weapon is loaded.
 */
#pragma once

#include "game/combat/turrets/turret_bd.h"
#include "game/prelude.h"

namespace vorn {

class Bullet;

/// A crossbow that follows the player with an aim line and shoots its visible bolt over its whole range.
class VornCrossbow : public TurretBD {
    COMPONENT(VornCrossbow, TurretBD)

    ENUM(ACT, RELOAD, IDLE, AIM_TO_TARGET, RELEASE, AFTER_SHOOTED, GOING_DIE, GO_DIRTY);

    /// Angles of the left wing about y, which the right one mirrors, and the nominal seconds of each move.
    struct ArmRotInfo {
        Ref<Object> pivot_body;
        Ref<Object> pivot_wing_L;
        Ref<Object> pivot_wing_R;
        Ref<Object> shot_pivot;
        // Where a fresh bolt starts on the pivot's z axis; reloading slides it from here to 0.
        float bullet_reload_start_z = .25f;
        float reload_rot = -30.f;
        float reload_run_tick = 3.f;
        float release_rot = 90.f;
        float release_run_tick = .3f;
        float push_after_rot = 30.f;
        float push_after_run_tick = 1.f;
        // The bolt on the weapon, held from reload until the shot and empty while the wings
        // release and swing out. It is made at run time and so is not among the FIELDS.
        Ref<Bullet> cur_bullet;
        FIELDS(pivot_body, pivot_wing_L, pivot_wing_R, shot_pivot, bullet_reload_start_z, reload_rot, reload_run_tick,
               release_rot, release_run_tick, push_after_rot, push_after_run_tick)

        float getTotalTimeToAttack() const { return reload_run_tick + release_run_tick + push_after_run_tick; }
        void setReload(Ref<Bullet> definition);
        void set_wings(float angle) const;
        void slide_bolt(float z) const;
    };

    ArmRotInfo arm_info;
    Ref<LineRenderer> aim_line;
    float FIRST_START_TICK = 1.f;  // seconds of aiming before the very first shot
    FIELDS(arm_info, aim_line, FIRST_START_TICK)

    void init(int uid, Ref<VoxelField> field) override;
    void check_content(ContentCheck& check) const override;
    // Has to renew _my_coord, because settling can move the turret after init has stored its
    // position.
    void settleIdx(int sx, int ex, int sz, int ez) override;
    bool fireNow(int fire_idx) override;
    void goDie(int die_type, float run_tick, int callback_code) override;
    // True from the start of the break-up, which also ends its time as a target.
    bool is_die() const override { return _act == ACT::GOING_DIE || _act == ACT::GO_DIRTY; }

    ACT act() const { return _act; }

private:
    // Seconds between two looks for the player while idle.
    static constexpr float SEARCH_AI_TICK = .15f;

    void on_update() override { run_unless_paused(); }
    void act_for(float tick) override;
    void setGoingDie() override { _act = ACT::GOING_DIE; }
    void setGoDirty() override { _act = ACT::GO_DIRTY; }

    void setReload();
    void runReload(float tick);
    void setGoIDLE();
    void runIdle(float tick);
    void setAimUntilShoot();
    void runAimUntilShoot(float tick);
    void runRotBodyToTarget(float tick);
    void setToRelease();
    void runRelease(float tick);
    void pushAfterNow();
    void runAfterPushArm(float tick);
    void start_wing_move(ACT act, float nominal_seconds);
    bool searchTarget();
    bool updateTarget();

    // Starts at RELOAD, and init begins that move properly through setReload.
    ACT _act = ACT::RELOAD;
    // What is left of FIRST_START_TICK; at 0 or below, only the weapon decides when to shoot.
    float _first_start_time = 0.f;
    float _attack_ani_speed = 1.f;
    // World position that aiming starts from, kept apart from the turning body.
    Vec3 _my_coord;
    // The left wing's angle when the reload began, as a signed angle, so that the wings close from
    // wherever they stand.
    float _cur_reload_start_rot = 0.f;
    float _remain_search_target_ai_tick = 0.f;
};

}  // namespace vorn
