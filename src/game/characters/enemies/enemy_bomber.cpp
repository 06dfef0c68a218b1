/*
 * Runs a carried bomb's fuse and the enemy that lights it. When the bomber is within range,
 * fireNow() starts the fuse and puts the character into its attack state; from then on
 * run_on_foot() steps nothing but the fuse. When that ends, boomNow() kills the bomber and deals
 * the splash damage through blow_up().
 */
#include "game/characters/enemies/enemy_bomber.h"

#include "game/characters/animation/enemy_skeleton_ani.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(TimeBomb)
REGISTER_COMPONENT(EnemyBomber)

namespace {

constexpr float PULSE_TIME = .3f;  // seconds

}  // namespace

void TimeBomb::setReadyBoom(float boom_time) {
    _ticker.setInfoAndStart(boom_time);
    // A fuse of 3 s gives 10 pulses of 0.3 s.
    _vib_count = boom_time / PULSE_TIME;
    _act = ACT::Run;
}

bool TimeBomb::runReadyBoom(float tick) {
    if (_act != ACT::Run) return false;
    if (_ticker.runTick(tick)) {
        _act = ACT::None;
        _go_vx->set_active(false);
        return true;
    }
    // With 10 pulses, the model reaches scale 1.1 at 0.025 of the fuse and 0.9 at 0.075.
    _go_vx->set_local_scale(1.f + BOOM_SCALING_FACTOR * std::sin(2.f * pi * _vib_count * _ticker.f));
    return false;
}

void EnemyBomber::init() {
    Enemy::init();
    ani_ctrl->init();
    _dist_PURSUIT = getRealPursuitRange(_boom_info);
}

void EnemyBomber::run_on_foot(float tick) {
    // Tested ahead of the fuse, so a bomber killed in time never explodes.
    if (is_die()) return;
    if (_state == STATE::ATTACK) {
        if (_boom_info.time_boom->runReadyBoom(tick)) boomNow();
        // Leaves out the life count-down and the decisions, so nothing calls the bomber away from
        // a lit fuse.
        return;
    }
    if (_state == STATE::MOVE) runMove();
    if (is_returning()) return;
    runLifeTick(tick);
    run_attack_or_decision(tick);
}

void EnemyBomber::runAttack() {
    if (distance_to_target() <= _dist_PURSUIT) {
        fireNow(0);
    } else {
        setPursuit();
    }
}

bool EnemyBomber::fireNow(int /*fire_idx*/) {
    rotateBodyToTargetRightNow(target_position());
    _state = STATE::ATTACK;
    warn();
    _boom_info.time_boom->setReadyBoom(_boom_info.BOOM_TIME);
    return true;
}

void EnemyBomber::boomNow() {
    blow_up([this](VornRunner& runner, Vec3 position) {
        runner.splashDamageBoom(position, getPower(), _boom_info.SPLASH_RADIUS, Ref<GunGo>(_target_ch), false,
                                Bullet::WHAT::BOMB);
    });
}

bool EnemyBomber::is_running_animation(float& running_ani_speed) const {
    // The ratio is also the playback rate: at 1.5 times the running speed the run plays 1.5 times
    // as fast. Below 1 it walks.
    running_ani_speed = _moving_v / MOVING_V_RUN;
    return running_ani_speed >= 1.f;
}

bool EnemyBomber::show_gait() {
    float playback = 0.f;
    if (is_running_animation(playback)) {
        ani_ctrl->setToRun(true, playback);
    } else {
        ani_ctrl->setToWalk(true);
    }
    return true;
}

void EnemyBomber::show_idle(bool immediately) { ani_ctrl->setToIdle(immediately, -1); }

void EnemyBomber::show_hurt(float normal_damage) {
    play_hurt_sound();
    ani_ctrl->show_hit(normal_damage);
}

void EnemyBomber::show_death(int /*die_type*/) { ani_ctrl->fall_back({this, &EnemyBomber::callbackAniFinish_die}); }

}  // namespace vorn
