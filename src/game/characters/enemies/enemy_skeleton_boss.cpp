/*
 * Gives the skeleton a shorter frame of its own: move, weapon, speed table, then attack or
 * decision, with no controller, point behaviours or rest. setSpec must come before the first run,
 * as it hands ChangeSpeedInfo its base speed and callback and applies the first entry at once.
 */
#include "game/characters/enemies/enemy_skeleton_boss.h"

#include "game/ai/loot/stage_level_info.h"

namespace vorn {

REGISTER_COMPONENT(ChangeSpeedInfo)
REGISTER_COMPONENT(EnemySkeletonBoss)

void ChangeSpeedInfo::init(float base_speed, callbackChangeSpeed on_change) {
    _enemy_stanard_speed = base_speed;
    _change_speed_func = std::move(on_change);
    _cur_idx = 0;
    change_speed_now();
}

void ChangeSpeedInfo::change_speed_now() {
    const Info entry = infoes.at(_cur_idx);
    _change_speed_func(entry.speed_f * _enemy_stanard_speed);
    _remain_time = entry.t;
}

void ChangeSpeedInfo::run(float tick) {
    _remain_time -= tick;
    if (_remain_time > 0.f) return;
    // After the last entry it starts over. Time past the end of an entry is dropped, not carried
    // into the next.
    if (++_cur_idx >= infoes.size()) _cur_idx = 0;
    change_speed_now();
}

void ChangeSpeedInfo::setMultiplyFactor(float factor) {
    // The table itself changes, so calls multiply: 1.5 twice gives 2.25. The new speed shows at
    // the next entry.
    for (Info& entry : infoes) entry.speed_f *= factor;
}

void EnemySkeletonBoss::setSpec() {
    EnemySkeleton::setSpec();
    if (speed_info) speed_info->init(stage_level_info->GetSpeed(), {this, &EnemySkeletonBoss::callback_ChangeSpeed});
}

void EnemySkeletonBoss::RageNow(float multiply_f, float max_speed) {
    if (speed_info) speed_info->setMultiplyFactor(multiply_f);
    EnemySkeleton::RageNow(multiply_f, max_speed);
}

bool EnemySkeletonBoss::run_exclusive_act(float tick) {
    return _zi_act != ZI_ACT::HESITATE && Enemy::run_exclusive_act(tick);
}

void EnemySkeletonBoss::run_on_foot(float tick) {
    if (is_die() || _state == STATE::ATTACK) return;
    if (_state == STATE::MOVE) runMove();
    if (is_returning() && !thinks_while_returning()) return;

    weaponRun();
    runLifeTick(tick);
    if (speed_info) speed_info->run(tick);
    run_attack_or_decision(tick);
}

void EnemySkeletonBoss::stall() { Log::error("[NEED] coding: "); }

}  // namespace vorn
