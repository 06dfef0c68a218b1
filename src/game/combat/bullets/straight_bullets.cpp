/*
 * Moves the bullets frame by frame and decides how each flight ends: with setCrash at the end of
 * the range, or with setLifeOver for a flame puff or a box whose time is up. The two widening
 * kinds share widen_over, which turns distance flown into a growing hit radius.
 */
#include "game/combat/bullets/straight_bullets.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vorn {

REGISTER_COMPONENT(DirectFireBullet)
REGISTER_COMPONENT(WideningBullet)
REGISTER_COMPONENT(DirectExBullet)
REGISTER_COMPONENT(CircleFlameBullet)
REGISTER_COMPONENT(DirectAccelBullet)
REGISTER_COMPONENT(RigidbodyBullet)
REGISTER_COMPONENT(BoxBullet)

void DirectFireBullet::flyRun(float tick) {
    directFlyToFront(tick);
    if (_cur_distance > _full_distance) setCrash();
}

bool WideningBullet::widen_over(float step) {
    // The last step can take progress past 1, so the radius may end slightly above `far_check_r`.
    // Halfway, 0.2 widening to 1 gives 0.2 + 0.5 * 0.8 = 0.6.
    advance(step);
    // A bullet without a range must not get an endless radius for its one frame.
    _cur_f = _full_distance > 0.f ? progress() : 1.f;
    return progress() > 1.f;
}

void DirectExBullet::flyRun(float tick) {
    if (widen_over(_move.velocity * tick)) setCrash();
}

void CircleFlameBullet::init(float fly_distance, float v, float max_v, float a, float max_a) {
    initInfo(fly_distance, v, max_v, a, max_a);
    _add_v = 0.f;
}

void CircleFlameBullet::flyRun(float tick) {
    _add_v += _move.accelate * tick;
    if (widen_over((_move.velocity + _add_v) * tick)) setLifeOver();
}

void DirectAccelBullet::init(float fly_distance, float v, float max_v, float a, float max_a) {
    initInfo(fly_distance, v, max_v, a, max_a);
    _elapsed_time = 0.f;
    // The object must already stand at its starting point, because every later position is
    // measured from here.
    _start_world_pos = object().position();
}

void DirectAccelBullet::flyRun(float tick) {
    _elapsed_time += tick;
    // Worked out from the total time, not summed per frame, so frame rate does not bend the path:
    // v 10, a 20 after 0.5 s gives 5 + 2.5 = 7.5.
    _cur_distance = _move.velocity * _elapsed_time + _move.accelate * _elapsed_time * _elapsed_time / 2.f;
    object().set_position(_start_world_pos + object().forward() * _cur_distance);
    if (_cur_distance > _full_distance) setCrash();
}

void DirectAccelBullet::setCrash() {
    Bullet::setCrash();
    explode_at(object().position());
}

void RigidbodyBullet::init(float, float v, float max_v, float a, float max_a) {
    initInfo(0.f, v, max_v, a, max_a);
    body->add_force(object().forward() * force);
}

void BoxBullet::init(float fly_distance, float v, float max_v, float a, float max_a) {
    initInfo(fly_distance, v, max_v, a, max_a);
    setLifeTick(life_time);
}

void BoxBullet::flyRun(float tick) {
    if (!runLifeTick(tick)) directFlyToFront(tick);
}

bool BoxBullet::runLifeTick(float tick) {
    _remain_life_tick -= tick;
    // Exactly zero still counts as alive.
    if (_remain_life_tick >= 0.f) return false;
    setLifeOver();
    return true;
}

void BoxBullet::setCrashWith(Ref<GunCh> character, Vec3 impact_point, Vec3 normal) {
    callback_crash_with(this, character, impact_point, normal);
}

}  // namespace vorn
