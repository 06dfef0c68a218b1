/*
 * Runs a catapult through a throw: turn the whole object, warn, pull the arm, release the stone,
 * push the arm, let it swing out and return to idle. The arm moves share one ticker and are
 * stretched or shortened together to fit the weapon's shot interval. The set methods and
 * start_arm_move change the state, and act_for advances it.
 */
#include "game/combat/turrets/gdb_captapult.h"

#include "game/combat/bullets/lobbed_bullets.h"
#include "game/combat/weapons/just_shot_info.h"
#include "game/foundation/util/content_guard.h"

namespace vorn {

REGISTER_COMPONENT(GDBCaptapult)

void GDBCaptapult::check_content(ContentCheck& check) const {
    check.refers(arm_info.shot_pivot, "arm_info");
    check.refers(shot_info, "shot_info");
    if (shot_info) check.refers_to_a<ArcFireBullet>(shot_info->bullet_templates, "shot_info", "its bullet");
}

void GDBCaptapult::init(int uid, Ref<VoxelField> field) {
    SiegeTurret::init(uid, field);
    // The default moves take 1 + .3 + 1 = 2.3 seconds. With a shot interval of 4.6 seconds the
    // speed is .5, and the pull then lasts 1 / .5 = 2 seconds.
    _attack_ani_speed = arm_info.getTotalTimeToAttack() / shot_info->SHOT_NEXT_TICK();
    setGoIDLE();
}

bool GDBCaptapult::fireNow(int) {
    setRotBodyToTarget();
    return true;
}

void GDBCaptapult::act_for(float tick) {
    switch (_act) {
        case ACT::IDLE: fire_when_ready(); break;
        case ACT::ROT_BODY_TO_TARGET:
            if (turn(object(), body_rot_speed * Time::delta())) showTargetOnFloor();
            break;
        case ACT::SHOW_FLOOR_CIRCLE:
            if (_ticker.runTick(tick)) setToPullArm();
            break;
        case ACT::PULL_ARM: pull_arm(tick); break;
        case ACT::SHOOT_READY: shotNow(); break;
        case ACT::PUSH_ARM: push_arm(tick); break;
        case ACT::AFTER_SHOOTED: swing_out(tick); break;
        case ACT::GOING_DIE: break;
        case ACT::GO_DIRTY: runGoDirty(tick, destroy_y); break;
    }
}

void GDBCaptapult::setGoIDLE() {
    _act = ACT::IDLE;
    set_arm(arm_info.idle_rot);
}

void GDBCaptapult::setRotBodyToTarget() {
    if (body_rot_speed < negligible) return showTargetOnFloor();
    _act = ACT::ROT_BODY_TO_TARGET;
}

void GDBCaptapult::showTargetOnFloor() {
    if (aim_time <= 0.f) return setToPullArm();
    _ticker.setInfoAndStart(aim_time);
    _act = ACT::SHOW_FLOOR_CIRCLE;
}

void GDBCaptapult::setToPullArm() {
    // Removes what turn left over, up to a degree, or the whole angle when the body has no turning
    // speed.
    object().set_forward(_last_target_forward);
    start_arm_move(ACT::PULL_ARM, arm_info.pull_run_tick);
}

void GDBCaptapult::pull_arm(float tick) {
    if (!_ticker.runTick(tick)) return set_arm(eased(arm_info.idle_rot, arm_info.pull_rot));
    _act = ACT::SHOOT_READY;
    // The eased angle is set only while the ticker runs, so the end angle is set by hand.
    set_arm(arm_info.pull_rot);
}

void GDBCaptapult::shotNow() {
    // The stone leaves at the end of the pull, before the arm starts its push.
    fireCatapult();
    start_arm_move(ACT::PUSH_ARM, arm_info.push_run_tick);
}

void GDBCaptapult::push_arm(float tick) {
    if (!_ticker.runTick(tick)) return set_arm(eased(arm_info.pull_rot, arm_info.push_rot));
    // The swing starts only once the weapon accepts the shot; until then the state stays PUSH_ARM.
    if (shot_info->shotNow()) pushAfterNow();
}

void GDBCaptapult::pushAfterNow() {
    start_arm_move(ACT::AFTER_SHOOTED, arm_info.push_after_run_tick);
    set_arm(arm_info.push_rot);
}

void GDBCaptapult::swing_out(float tick) {
    if (_ticker.runTick(tick)) return setGoIDLE();
    // Swings about idle_rot. With the defaults, a quarter of the way through gives 90 + 30 * .75 =
    // 112.5 degrees, three quarters gives 82.5, and the end is back at 90.
    set_arm(arm_info.idle_rot + arm_info.push_after_rot * damped_swing());
}

Ref<Bullet> GDBCaptapult::throw_stone(Ref<GunGo> target, Ref<ProjectorScaling> ring) {
    const Ref<Bullet> stone = load_shell(arm_info.shot_pivot->position(), target);
    if (const auto arc = content_as<ArcFireBullet>(stone, "the bullet of shot_info", object()))
        arc->setArcFire(_last_target_coord, ring);
    return stone;
}

void GDBCaptapult::start_arm_move(ACT act, float nominal_seconds) {
    _act = act;
    _ticker.setInfoAndStart(nominal_seconds / _attack_ani_speed);
}

void GDBCaptapult::set_arm(float angle) {
    // The arm is optional: without one the states and their times run just the same.
    if (arm_info.go_arm) arm_info.go_arm->set_local_euler({angle, 0.f, 0.f});
}

}  // namespace vorn
