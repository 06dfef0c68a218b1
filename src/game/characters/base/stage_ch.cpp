/*
 * Fills a character's stats from its stage level and holds the target, countdown and last goal
 * that its chase decisions rest on. `stage_level_info` must be set before `setSpec`.
 */
#include "game/characters/base/stage_ch.h"

#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"

namespace vorn {

REGISTER_COMPONENT(StageCh)

namespace {

void fill(GunChStats& stat, float value) {
    // The highest comes first because the current value is copied from it.
    stat.setStats(GunChStats::MAX, value);
    stat.setCurTo(GunChStats::MAX);
}

}  // namespace

void StageCh::setSpec() {
    fill(stats->hp(), stage_level_info->GetHP() * settle_hp_f);
    returnHpbar3D();
    fill(stats->moving_v(), getOriginalSpeed());
    stats->force_attack_power = stage_level_info->GetAttack() * settle_attack_f;
    setMovingV(stats->moving_cur_v());
}

float StageCh::getOriginalSpeed() const { return stage_level_info->GetSpeed() * settle_speed_f; }

void StageCh::setAITarget(Ref<GunCh> target) {
    _target_ch = target;
    if (target) _last_target_coord = target->object().local_position();
}

bool StageCh::is_decision_due(float tick, float period) {
    _remain_pursuit_ai_tick -= tick;
    // Time overrun is dropped: with period 1 and ticks of .4, it is due at -.2 and restarts at 1,
    // not .8.
    if (_remain_pursuit_ai_tick >= 0.f) return false;
    _remain_pursuit_ai_tick = period;
    return true;
}

void StageCh::walk_to_target(float radius) {
    // Kept in local coordinates, as `target_drift` compares them; `distance_to_target` uses world
    // ones.
    _last_target_coord = _target_ch->object().local_position();
    setFinalTarget(_last_target_coord, radius, _target_ch->uid(), {this, &StageCh::callbackJustArrivedFinalTarget});
}

float StageCh::distance_to_target() const { return glm::distance(object().position(), target_position()); }

float StageCh::target_drift() const { return glm::distance(_target_ch->object().local_position(), _last_target_coord); }

}  // namespace vorn
