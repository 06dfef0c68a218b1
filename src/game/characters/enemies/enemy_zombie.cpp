/*
 * Runs a zombie that hunts and swings its right arm, or, for SUB_KIND::BOOM, swells near its
 * target and blows up. run_on_foot moves it, then either hunts or swells, and advances _gun_ani
 * last. Blows and deaths take effect through animation codes, so that step must go on even when
 * the rest has stopped.
 */
#include "game/characters/enemies/enemy_zombie.h"

#include "game/characters/procedural/gun_ani.h"
#include "game/combat/weapons/weapon.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(EnemyZombie)

EnemyZombie::EnemyZombie() : WalkingBody(static_cast<GunCh&>(*this)) { _weapon_info.attack_range = 1.f; }

void EnemyZombie::init_body() {
    init_animator();
    if (!_weapon_info.WEAPON_DEF) Log::error("setWeapon : not assigned weapon.. <{}", object().name());
}

bool EnemyZombie::run_exclusive_act(float tick) {
    if (_zi_act == ZI_ACT::WAIT_GO_UNDER_EARTH) _gun_ani->run(tick);
    return Enemy::run_exclusive_act(tick);
}

void EnemyZombie::run_on_foot(float tick) {
    if (_state == STATE::DIE) return;
    if (_state == STATE::MOVE) runMove();
    // One that is_die() but not yet in STATE::DIE no longer hunts or swells, yet its animation
    // runs on: the code at its end is what leads to callbackAniFinish_die.
    if (!is_die()) _zi_act == ZI_ACT::READY_BOOM ? run_swelling(tick) : run_hunting(tick);
    _gun_ani->run(tick);
}

void EnemyZombie::run_hunting(float tick) {
    weaponRun();
    runLifeTick(tick);
    run_attack_or_decision(tick);
}

void EnemyZombie::runPursuitAI() {
    if (sub_kind == SUB_KIND::BOOM && distance_to_target() <= boom_check_r) {
        start_swelling();
    } else {
        Enemy::runPursuitAI();
    }
}

void EnemyZombie::callbackJustArrivedFinalTarget(int code) {
    // Ignored while swelling, so that a late arrival cannot start another act in place of the
    // blast.
    if (_zi_act != ZI_ACT::READY_BOOM) Enemy::callbackJustArrivedFinalTarget(code);
}

void EnemyZombie::runAttack() {
    if (target_drift() > GunChDef::JUST_ATTACK_DISTANCE_FOR_MELEE) {
        // The type is tested after shotNow, so the call is made for any weapon. The damage comes
        // later, when the swing reports ANI_R_ARM_SWING_FIN.
        setPursuit();
    } else if (_cur_weapon && _cur_weapon->shotNow() && _cur_weapon->type() == Weapon::TYPE::RIGHT_HAND) {
        swingLargeRightArm(true, {this, &EnemyZombie::callbackArmAniFinish}, ANI_R_ARM_SWING_FIN);
        warn();
    }
}

void EnemyZombie::callbackArmAniFinish(int code) {
    if (code != ANI_R_ARM_SWING_FIN) {
        Log::error("[NEED] coding: {}    call coide : {}, {}", uid(), code, object().name());
    } else if (_cur_weapon) {
        strike_player();
    }
}

void EnemyZombie::start_swelling() {
    // The size before swelling, which run_swelling scales from each frame.
    _cur_scale = object().local_scale();
    _zi_act = ZI_ACT::READY_BOOM;
    _ticker.setInfoAndStart(BOOM_TIME);
    setGoIDLE();
    joltAttackedUpBody(1.f);
    warn();
}

void EnemyZombie::run_swelling(float tick) {
    if (!_ticker.runTick(tick)) {
        // Taken from the stored size, so growth doesn't compound: a ticker value of .5 gives 1.5
        // times the first size, however many frames came before.
        object().set_local_scale(_cur_scale * (1.f + _ticker.f));
        return;
    }
    calculateRealBulletCrashRange();  // so that its swollen bones sink out of sight
    blow_up([this](VornRunner& runner, Vec3 position) {
        runner.splashDamageBoom(position, uid(), getPower(), boom_range, false, Bullet::WHAT::BOMB);
    });
}

void EnemyZombie::show_idle(bool /*immediately*/) { _gun_ani->setGoIDLE(); }

bool EnemyZombie::show_gait() {
    setZombieWalk();
    return true;
}

void EnemyZombie::show_hurt(float /*normal_damage*/) {
    play_hurt_sound();
    joltAttackedRightShoulder(1.f);
}

void EnemyZombie::show_death(int die_type) {
    await_death_motion();
    // Type 0 just drops; any other is thrown as by a bomb, with boom_range as its reach.
    if (die_type == 0) {
        _gun_ani->setProgressDieJustDrop();
    } else {
        _gun_ani->setProgressDieBomb(boom_range);
    }
}

void EnemyZombie::callbackAniFinish(int code) {
    if (code == GunAni::RAC_ANI_DIE_FINISHED) callbackAniFinish_die();
}

}  // namespace vorn
