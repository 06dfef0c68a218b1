/*
 * Drives a chariot that fights as an armed enemy and carries skeletons on its seats. init() copies
 * the riders onto the seats, setSpec() passes the level on to them, and run_on_foot() steps them,
 * since they do not step themselves. An attack has two stages: fireNow() only begins it, and the
 * shot follows once the body has turned to the target. When the chariot is destroyed, the riders
 * get off and fight on as enemies of their own.
 */
#include "game/characters/enemies/enemy_chariot.h"

#include "game/ai/ground.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/characters/enemies/enemy_skeleton.h"
#include "game/combat/buildings/gbd_car_style.h"
#include "game/combat/buildings/gbd_people_pivot.h"
#include "game/combat/bullets/direct_rolling_bullet.h"
#include "game/combat/weapons/weapon.h"
#include "game/effects/debris/die_to_particle.h"
#include "game/effects/shakes/random_scale_3d.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(EnemyChariot)

namespace {

constexpr float TIRE_DEGREES_PER_UNIT = 120.f;
// A slower body counts as fixed: it fires without turning.
constexpr float SLOWEST_TURN = .001f;

/// Only skeletons can ride; any other kind is logged.
Ref<EnemySkeleton> as_skeleton(Ref<GunCh> rider) {
    const Ref<EnemySkeleton> skeleton = rider.as<EnemySkeleton>();
    if (!skeleton) Log::error("[NEED] coding: {}", enum_name(rider->kind()));
    return skeleton;
}

}  // namespace

void EnemyChariot::init() {
    ArmedEnemy::init();
    die_to_particle->init();
    createPeople();
    if (_rand_scale_3d) _rand_scale_3d->StartNow();
}

void EnemyChariot::resetNow() { die_to_particle->ResetAll(); }

void EnemyChariot::setSpec() {
    ArmedEnemy::setSpec();
    setSpecPeople();
}

void EnemyChariot::setMovingV(float speed) {
    _moving_v = speed;
    // At a speed of 3 the tyres turn 360 degrees a second, one full turn.
    if (car_tire) car_tire->tire_rot_speed = speed * TIRE_DEGREES_PER_UNIT;
}

void EnemyChariot::run_on_foot(float tick) {
    // Riders are stepped even while the chariot aims. During a charge or a rise this method is not
    // called, so they pause with it.
    runPeople(tick);
    if (_rand_scale_3d) _rand_scale_3d->Run(tick);
    if (is_die()) return;
    if (_state == STATE::ATTACK) {
        // The target is followed anew each frame. Until the body faces it, the weapon, the life
        // count-down and the decisions all wait.
        if (runRotBodyToTarget(tick)) firePoint();
        return;
    }
    if (_state == STATE::MOVE) runMove();
    if (is_returning()) return;

    weaponRun();
    runLifeTick(tick);
    run_dash_pause(tick);
    run_attack_or_decision(tick);
}

void EnemyChariot::runMove() {
    ArmedEnemy::runMove();
    if (car_tire) car_tire->runForward(_frame_tick);
}

bool EnemyChariot::fireNow(int /*fire_idx*/) {
    // A refusal leaves the attack act as it is, so runAttack() tries again in the next frame.
    if (!is_weapon_ready()) return false;
    _state = STATE::ATTACK;
    warn();
    return true;
}

bool EnemyChariot::runRotBodyToTarget(float tick) {
    if (body_rot_speed < SLOWEST_TURN) return true;
    const Vec3 wanted = ground_direction(object().position(), target_position());
    // The turn is limited by the time passed: a speed of 90 and a tick of 0.02 allow 1.8 in this
    // frame.
    const Vec3 forward = rotate_towards(object().forward(), wanted, body_rot_speed * tick);
    object().set_forward(forward);
    updateHpbar3DCameraToFace();
    return angle_between(forward, wanted) < SAME_ANGEL_THRESHOLD;
}

void EnemyChariot::firePoint() {
    strike_or_shoot();
    // Going idle ends the attack state, so one aim gives one volley. If the chariot has died
    // meanwhile, no reload starts.
    if (setToIdle(false)) _cur_weapon->setReloadNow();
}

void EnemyChariot::load_bullet(Bullet& bullet, float bullet_count) {
    ArmedEnemy::load_bullet(bullet, bullet_count);
    // Follows the base call, which sets the target to null, and replaces it with the present
    // target.
    bullet.setTargetType(this, _target_ch);
    if (const auto bomb = Ref<Bullet>(bullet).as<DirectRollingBullet>()) {
        bomb->boom_info.SPLASH_RADIUS = boom_splash_range;
        // The blast is shared out like the direct power: an attack of 40, a factor of 1.5 and 6
        // bullets give 10 to each.
        bomb->boom_info.power = stage_level_info->GetAttack() * boom_attack_f / bullet_count;
        bomb->setStageLevelInfo_If_null(stage_level_info);
    }
}

void EnemyChariot::react_to_hurt() {
    if (IsEnableToDash()) setDash();
}

void EnemyChariot::setToGoUnderEarth() {
    // The riders keep their seats here, unlike in show_death().
    ArmedEnemy::setToGoUnderEarth();
    stop_shaking();
}

void EnemyChariot::show_death(int /*die_type*/) {
    // The riders leave before the chariot falls apart, so that they are not part of what is
    // destroyed.
    getOffPeople();
    stop_shaking();
    die_to_particle->setProgressDieJustDrop(0.f, {this, &EnemyChariot::callbackAniFinish_die});
}

void EnemyChariot::stop_shaking() {
    if (_rand_scale_3d) _rand_scale_3d->DoReset();
}

// Returns a new list without the empty seats, so a caller may change the seats while it loops.
std::vector<Ref<GunCh>> EnemyChariot::riders() const {
    std::vector<Ref<GunCh>> seated;
    for (const Ref<GBDPeoplePivot> seat : ppls_pivot_arr) {
        if (seat->people) seated.push_back(seat->people);
    }
    return seated;
}

void EnemyChariot::createPeople() {
    for (const Ref<GBDPeoplePivot> seat : ppls_pivot_arr) {
        const Ref<GunCh> rider = copy_under(seat->people_template, seat->object());
        rider->set_enabled(false);  // the chariot steps it
        rider->object().set_local_scale(seat->people_scale);
        rider->setUID(-1);
        rider->init();
        seat->people = rider;
    }
}

void EnemyChariot::setSpecPeople() {
    for (const Ref<GunCh> rider : riders()) {
        const Ref<EnemySkeleton> skeleton = as_skeleton(rider);
        if (!skeleton) continue;
        // A rider that already has level data keeps it, so repeated calls make no further copies.
        if (!skeleton->stage_level_info) skeleton->stage_level_info = stage_level_info->copy_to(skeleton->object());
        skeleton->setSpec();
        // Comes after setSpec(), so that the rider's own speed does not apply while it sits.
        // getOffPeople() calls setSpec() again without this step.
        skeleton->setMovingV(0.f);
        skeleton->setActiveState(skeleton->settle_check_r < 0.f);
    }
}

void EnemyChariot::runPeople(float tick) {
    for (const Ref<GunCh> rider : riders()) rider->run(tick);
}

void EnemyChariot::getOffPeople() {
    const VornSkill_SPEED& speeds = *DontDestroyRes::Skill_SPEED;
    for (const Ref<GunCh> rider : riders()) {
        rider->setField(_field, true);
        // The seat was shaking, or still rising from the ground.
        rider->object().set_local_scale(rider->object().local_scale().x);
        const Ref<EnemySkeleton> skeleton = as_skeleton(rider);
        if (!skeleton) continue;
        skeleton->setSpec();
        // A rage that is already on has to be handed to riders as they join the fight. The factor
        // stays for good, and as the seats are emptied below, a rider gets it here only once.
        if (VornRunner::Instance()->is_outrage()) skeleton->RageNow(speeds.outrage_speed_f, speeds.enemy_max_speed);
        skeleton->GetOff();
    }
    // Emptied last. A rider still listed would be stepped by the chariot as well as by itself.
    for (const Ref<GBDPeoplePivot> seat : ppls_pivot_arr) seat->people = nullptr;
}

}  // namespace vorn
