/*
 * Runs a dash as a chain of timed states: READY turns towards the target, DASH moves along a fixed
 * line, and DAZE follows a hit or a blocked step. One ticker times them all, so enter() has to
 * restart it at each change.
 */
#include "game/ai/behaviours/dash_point_ai.h"

#include "game/ai/ground.h"
#include "game/characters/base/gun_ch.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(DashPointAI)

bool DashPointAI::IsEnableToDash(Ref<GunCh> self, Ref<GunCh>) const {
    return _act == ACT::NOT_ACTIVE && is_hurt_enough(self);
}

void DashPointAI::StartNow(Ref<GunCh> self, Ref<GunCh> target, delegateCrashedTarget on_hit) {
    _self_ch = self;
    _target_ch = target;
    _callback_crashed_target = std::move(on_hit);
    // Without a wind-up there is no turning and no ready effect.
    if (ready_time <= 0.f) return start_dash();

    enter(ACT::READY, ready_time);
    GunEffectManager::Instance()->ShowEffect(GunEffectDef::EFFECT_INDEX::Ready_Dash, object().position(), ready_time);
}

bool DashPointAI::Run(float delta_time) {
    switch (_act) {
        case ACT::NOT_ACTIVE: break;
        case ACT::READY: wind_up(delta_time); break;
        case ACT::DASH: dash(delta_time); break;
        case ACT::DAZE:
            if (_ticker.runTick(delta_time)) DoReset();
            break;
    }
    return _act == ACT::NOT_ACTIVE;
}

void DashPointAI::enter(ACT act, float seconds) {
    _act = act;
    _ticker.setInfoAndStart(seconds);
}

void DashPointAI::wind_up(float delta_time) {
    if (_ticker.runTick(delta_time)) return start_dash();

    constexpr float slowest_turn = .001f;
    if (!_target_ch || body_rot_speed < slowest_turn) return;
    const Vec3 to_target = ground_direction(_self_ch->object().position(), _target_ch->object().position());
    object().set_forward(rotate_towards(object().forward(), to_target, body_rot_speed * delta_time));
}

void DashPointAI::start_dash() {
    enter(ACT::DASH, dash_time);
    // Start and direction are fixed here, so a target that moves afterwards does not bend the
    // dash.
    _start_pos = _self_ch->object().position();
    _dir = _self_ch->object().forward();
    GunEffectManager::Instance()->ShowEffect(GunEffectDef::EFFECT_INDEX::Magic_Poof, _start_pos);
}

void DashPointAI::dash(float delta_time) {
    if (_ticker.runTick(delta_time)) return DoReset();

    // The new position is worked out from the start, not added up: at sin_f .5 and a distance of
    // 2.5 it lies 1.25 ahead. The sweep covers the whole step, as a dash of .12 seconds averages
    // about .35 a frame at 60 frames a second and could jump past a thin target.
    const GroundSweep sweep(object().position(), _start_pos + _dir * dash_distance * _ticker.sin_f);
    // The target comes before the ground, so a hit counts even where the step would end on a cell
    // nobody can stand on. Either way the owner stays where the last frame left it.
    if (const auto point = hit_on_target(sweep)) {
        _callback_crashed_target.take()(_target_ch, *point, _dir, _start_pos);
    } else if (GMap::is_standable(VoxelFieldManager::cur_field()->represent_id_at(sweep.to))) {
        return object().set_position(sweep.to);
    }
    enter(ACT::DAZE, self_daze_time);
}

std::optional<Vec3> DashPointAI::hit_on_target(const GroundSweep& sweep) const {
    if (!_target_ch) return std::nullopt;
    const float reach = _target_ch->applyed_bullet_crash_r + _self_ch->applyed_bullet_crash_r;
    return sweep.hit(_target_ch->object().position(), reach);
}

}  // namespace vorn
