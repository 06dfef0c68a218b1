/*
 * Rolls a bomb forward while it slows, then burns a fuse and explodes. Reaching the full distance
 * and hitting a box or building both lead to setReadyBoom, which starts the fuse; the next flyRun
 * only changes the act, and later ones burn the fuse down to boomNow.
 */
#include "game/combat/bullets/direct_rolling_bullet.h"

#include "game/ai/ai_manager.h"
#include "game/combat/boxes/gun_box.h"
#include "game/foundation/util/math_util.h"

namespace vorn {

REGISTER_COMPONENT(DirectRollingBullet)

Ref<GunBox> DirectRollingBullet::gun_box() {
    if (!_gun_box) _gun_box = object().get<GunBox>();
    return _gun_box;
}

void DirectRollingBullet::setStageLevelInfo_If_null(Ref<StageLevelInfo> level) {
    if (!gun_box()->stage_level_info) gun_box()->stage_level_info = level;
}

void DirectRollingBullet::init(float fly_distance, float v, float max_v, float a, float max_a) {
    initInfo(fly_distance, v, max_v, a, max_a);
    _rot_vec = {};
    AiManager::Instance()->insertBoxAI(gun_box(), -1);
}

void DirectRollingBullet::flyRun(float tick) {
    switch (_act) {
        case ACT::ARRIVED_TARGET_POS: _act = ACT::DISAPPEARING; return;
        case ACT::DISAPPEARING: return burn_fuse(tick);
        default: return roll(tick);
    }
}

void DirectRollingBullet::roll(float tick) {
    directFlyToFront(tick);
    if (progress() > 1.f) return setReadyBoom();

    // The floor keeps the bomb moving: a speed of 0 would stop progress short of 1, and the fuse
    // would not be lit by distance.
    _move.velocity = std::max(MathUtil::getAccelNormalizeBackward(progress()) * _move.max_velocity, MIN_VELOCITY);
    _rot_vec.x += _move.velocity * tick * ROT_SPEED_F;
    _go_vx->set_local_euler(_rot_vec);
}

void DirectRollingBullet::setReadyBoom() {
    constexpr float pulse_seconds = .3f;
    _act = ACT::ARRIVED_TARGET_POS;
    _ticker.setInfoAndStart(boom_info.BOOM_TIME);
    // The default 3 seconds give 3 / .3 = 10 pulses.
    _vib_count = boom_info.BOOM_TIME / pulse_seconds;
    SetNoCheckCrash();
}

void DirectRollingBullet::burn_fuse(float tick) {
    if (_ticker.runTick(tick)) return boomNow();
    _go_vx->set_local_scale(1.f + BOOM_SCALING_FACTOR * std::sin(_vib_count * MathUtil::twoPI * _ticker.f));
}

void DirectRollingBullet::boomNow() {
    // setPower only fills existing entries, so the definition must list both HP and SPLASH_RADIUS
    // for the blast to carry them.
    setPower(GPT::POWER::HP, boom_info.power);
    setPower(GPT::POWER::SPLASH_RADIUS, boom_info.SPLASH_RADIUS);
    explode_at(object().position());
}

}  // namespace vorn
