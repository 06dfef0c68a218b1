/*
 * Runs a crossbow in a loop: reload, wait for the player to come in range, aim, release, let the
 * wings swing out, reload. The bolt seen on the weapon is the very bullet that is shot; fireNow
 * gives it away and the next reload makes another. Wing and bolt moves share one ticker, and
 * _my_coord is the fixed point from which range and direction are measured.
 */
#include "game/combat/turrets/vorn_crossbow.h"

#include "engine/render/renderer.h"
#include "game/ai/ground.h"
#include "game/combat/bullets/lobbed_bullets.h"
#include "game/combat/weapons/just_shot_info.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/foundation/util/content_guard.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(VornCrossbow)

void VornCrossbow::ArmRotInfo::setReload(Ref<Bullet> definition) {
    // A bolt that was not shot is used again, so a repeated reload does not stack copies on the
    // pivot.
    if (!cur_bullet) cur_bullet = copy_under(definition, shot_pivot);
    slide_bolt(bullet_reload_start_z);
}

void VornCrossbow::ArmRotInfo::set_wings(float angle) const {
    pivot_wing_L->set_local_euler({0.f, angle, 0.f});
    // The opposite sign makes the right wing mirror the left one.
    pivot_wing_R->set_local_euler({0.f, -angle, 0.f});
}

void VornCrossbow::ArmRotInfo::slide_bolt(float z) const {
    if (cur_bullet) cur_bullet->object().set_local_position({0.f, 0.f, z});
}

void VornCrossbow::check_content(ContentCheck& check) const {
    check.refers(arm_info.shot_pivot, "arm_info");
    check.refers(aim_line, "aim_line");
    if (aim_line) check.require(aim_line->points.size() >= 2, "aim_line", "its line needs two points: from and to");
    check.refers(shot_info, "shot_info");
    if (shot_info) check.refers_to_a<CrossbowBullet>(shot_info->bullet_templates, "shot_info", "its bullet");
}

void VornCrossbow::init(int uid, Ref<VoxelField> field) {
    TurretBD::init(uid, field);
    // Moves are shortened to fit a fast weapon but never stretched. The defaults add up to 4.3
    // seconds: an interval of 2.15 gives speed 2 and a reload of 1.5 seconds, while one of 8.6
    // would give .5 and is raised to 1.
    _attack_ani_speed = std::max(arm_info.getTotalTimeToAttack() / shot_info->SHOT_NEXT_TICK(), 1.f);
    join_stage();
    setReload();

    aim_line->set_enabled(false);
    if (Vec3* end = content_entry(aim_line->points, 1, "the points of aim_line", object()))
        *end = {0.f, 0.f, shot_info->distance() - arm_info.shot_pivot->local_position().z};
    _my_coord = object().position();
    _first_start_time = FIRST_START_TICK;
}

void VornCrossbow::settleIdx(int sx, int ex, int sz, int ez) {
    TurretBD::settleIdx(sx, ex, sz, ez);
    // Settling moves it to the middle of its cell, and it must aim from there.
    _my_coord = flattened(_field->mapWorldCoord(sx, 0, sz)) + axis::up * _my_coord.y;
}

void VornCrossbow::goDie(int, float, int) {
    // The dying states do not touch the line, so it has to be switched off here.
    aim_line->set_enabled(false);
    break_apart();
}

void VornCrossbow::act_for(float tick) {
    switch (_act) {
        case ACT::RELOAD: return runReload(tick);
        case ACT::IDLE: return runIdle(tick);
        case ACT::AIM_TO_TARGET: return runAimUntilShoot(tick);
        case ACT::RELEASE: return runRelease(tick);
        case ACT::AFTER_SHOOTED: return runAfterPushArm(tick);
        case ACT::GOING_DIE: return;
        case ACT::GO_DIRTY: return runGoDirty(tick, destroy_y);
    }
}

void VornCrossbow::setReload() {
    // Read back as 330, an angle of -30 would send the wings a whole turn round.
    _cur_reload_start_rot = delta_angle(0.f, arm_info.pivot_wing_L->local_euler().y);
    arm_info.setReload(shot_info->bullet_templates);
    start_wing_move(ACT::RELOAD, arm_info.reload_run_tick);
}

void VornCrossbow::runReload(float tick) {
    // The end pose is set exactly by setGoIDLE, since the easing below is skipped on the last
    // step.
    if (_ticker.runTick(tick)) return setGoIDLE();
    arm_info.set_wings(eased(_cur_reload_start_rot, arm_info.reload_rot));
    // Bolt and wings use the same ticker and arrive together. Halfway through a reload from 90 to
    // -30 the wings stand at 30 and the bolt at .125.
    arm_info.slide_bolt(eased(arm_info.bullet_reload_start_z, 0.f));
}

void VornCrossbow::setGoIDLE() {
    _act = ACT::IDLE;
    arm_info.set_wings(arm_info.reload_rot);
    arm_info.slide_bolt(0.f);
    _remain_search_target_ai_tick = SEARCH_AI_TICK;
}

void VornCrossbow::runIdle(float tick) {
    // Spaces out the searches. With steps of .02 seconds the eighth step brings .15 down to -.01
    // and searches.
    _remain_search_target_ai_tick -= tick;
    if (_remain_search_target_ai_tick >= 0.f) return;
    _remain_search_target_ai_tick = SEARCH_AI_TICK;
    if (searchTarget()) setAimUntilShoot();
}

void VornCrossbow::setAimUntilShoot() {
    _act = ACT::AIM_TO_TARGET;
    aim_line->set_enabled(true);
}

void VornCrossbow::runAimUntilShoot(float tick) {
    // Follows the player afresh each step without a range check, so one who steps out of range
    // after being spotted is still aimed at.
    if (!updateTarget()) return setGoIDLE();
    runRotBodyToTarget(tick);
    if (_first_start_time > 0.f) {
        // Counts down only while aiming and is refilled only by init, so it delays the first shot
        // and no later one.
        _first_start_time -= tick;
    } else if (shot_info->is_ready_shot_now()) {
        fireNow(0);
    }
}

void VornCrossbow::runRotBodyToTarget(float tick) {
    // Without a turning speed the body follows the player at once.
    if (body_rot_speed < negligible) return arm_info.pivot_body->set_forward(_last_target_forward);
    turn(*arm_info.pivot_body, body_rot_speed * tick);
}

bool VornCrossbow::fireNow(int) {
    aim_line->set_enabled(false);
    // Takes the bolt off the weapon. Were it still held, the next reload would slide the flying
    // bolt back instead of making a new one.
    const Ref<Bullet> bolt = std::exchange(arm_info.cur_bullet, nullptr);
    if (!bolt) {
        // With nothing to shoot, the weapon's shot is not used up and the crossbow loads again.
        setReload();
        return false;
    }

    Weapon& weapon = *shot_info;
    // No target is named: the bolt is sent to a point, not after the player.
    bolt->setTargetType(this, nullptr);
    bolt->setPower(GPT::POWER::HP, getPower());
    bolt->init(weapon.distance(), weapon.shot_v(), weapon.shot_v(), weapon.shot_a(), weapon.shot_a());
    WeaponManager::Instance()->InsertBulletInst(bolt);
    WeaponManager::Instance()->insertToBulletInstGo(bolt);
    if (const auto arc = content_as<CrossbowBullet>(bolt, "the bullet of shot_info", object()))
        arc->setArcFire(_last_target_coord);

    // Reached only with a bolt under way, so the weapon counts real shots.
    weapon.shotNow();
    setToRelease();
    return true;
}

void VornCrossbow::setToRelease() { start_wing_move(ACT::RELEASE, arm_info.release_run_tick); }

void VornCrossbow::runRelease(float tick) {
    if (_ticker.runTick(tick)) return pushAfterNow();
    arm_info.set_wings(eased(arm_info.reload_rot, arm_info.release_rot));
}

void VornCrossbow::pushAfterNow() {
    arm_info.set_wings(arm_info.release_rot);
    // The swing starts from release_rot, where the line above has just put the wings.
    start_wing_move(ACT::AFTER_SHOOTED, arm_info.push_after_run_tick);
}

void VornCrossbow::runAfterPushArm(float tick) {
    if (_ticker.runTick(tick)) return setReload();
    arm_info.set_wings(arm_info.release_rot + arm_info.push_after_rot * damped_swing());
}

void VornCrossbow::start_wing_move(ACT act, float nominal_seconds) {
    _act = act;
    // Speed is at least 1, so a move never lasts longer than its nominal time.
    _ticker.setInfoAndStart(nominal_seconds / _attack_ani_speed);
}

bool VornCrossbow::searchTarget() {
    // The range is checked before updateTarget, so a player out of range leaves the stored aim as
    // it was.
    return _main_target && ground_distance(_my_coord, _main_target->object().position()) <= shot_info->distance() &&
           updateTarget();
}

bool VornCrossbow::updateTarget() {
    if (!_main_target) return false;
    _last_target_forward = ground_direction(_my_coord, _main_target->object().position());
    // Aims at the end of the range, past the player. From the origin with a range of 10, a player
    // at x 3, z 4 gives the direction .6, .8 and the point x 6, z 8.
    _last_target_coord = _my_coord + _last_target_forward * shot_info->distance();
    return true;
}

}  // namespace vorn
