/*
 * Flies projectiles to a point by moving the root in a line and posing the visual below it. flyRun
 * advances the root before it calls the subclass's fly, which sets ARRIVED_TARGET_POS at the end;
 * the next frame calls on_landed, and after that the projectile lingers until disappear_tick runs
 * out. Aim after init, because initInfo overwrites the distance that setFire and setArcFire work
 * out.
 */
#include "game/combat/bullets/lobbed_bullets.h"

#include "game/ai/ground.h"
#include "game/combat/range_ring.h"

namespace vorn {

REGISTER_COMPONENT(LobbedBullet)
REGISTER_COMPONENT(ShellBullet)
REGISTER_COMPONENT(RotDirectFireBullet)
REGISTER_COMPONENT(ArcFireBullet)
REGISTER_COMPONENT(HighAngleFireBullet)
REGISTER_COMPONENT(CrossbowBullet)

void LobbedBullet::flyRun(float tick) {
    switch (_act) {
        case ACT::ARRIVED_TARGET_POS: _act = ACT::DISAPPEARING; return on_landed();
        case ACT::DISAPPEARING: return runDisappear(tick);
        case ACT::LIFE_OVER: return;
        default: directFlyToFront(tick); return fly(tick);
    }
}

void LobbedBullet::runDisappear(float tick) {
    disappear_tick -= tick;
    if (disappear_tick < 0.f) return setLifeOver();
    linger(tick);
}

void LobbedBullet::start_arc(Vec3 target, float end_height) {
    // Position and local height are read before the root is moved below, which would change both.
    const Vec3 start = object().position();
    _target_coord_in_world = target;
    _start_height_in_local = object().local_position().y;
    _end_height_in_local = end_height;
    _full_distance = ground_distance(start, target);
    _cur_distance = 0.f;
    // From a height of 1, over a distance of 10 with a factor of .3, the peak is 1 + 3 = 4.
    _max_height_in_local = _start_height_in_local + _full_distance * height_factor;

    object().set_position({start.x, target.y, start.z});
    pose_visual(_start_height_in_local, 0.f);
}

float LobbedBullet::arc_height(float fraction) const {
    // The base can switch at the middle without a jump, because the sine is 1 there and both
    // halves give the peak. With start 1, end 0 and peak 4, a quarter of the way gives about 3.12
    // and three quarters about 2.83.
    const float base = fraction < .5f ? _start_height_in_local : _end_height_in_local;
    return base + std::sin(pi * fraction) * (_max_height_in_local - base);
}

void LobbedBullet::pose_visual(float height, float pitch) {
    _go_vx->set_local_position({0.f, height, 0.f});
    _go_vx->set_local_euler({pitch, 0.f, 0.f});
}

void ShellBullet::init(float, float v, float max_v, float a, float max_a) {
    initInfo(0.f, v, max_v, a, max_a);
    SetNoCheckCrash();
}

void ShellBullet::spin(float tick) {
    _rot_vec.x += _move.velocity * tick * rot_speed_f;
    _go_vx->set_local_euler(_rot_vec);
}

void ShellBullet::burst_at(Vec3 point) {
    // Set before the blast, so that crash_showing leaves the act alone and flyRun can go on to
    // on_landed. The hook is still called.
    _act = ACT::ARRIVED_TARGET_POS;
    explode_at(point);
}

void ShellBullet::on_landed() { dismiss_range_ring(_inst_target_range); }

void ShellBullet::linger(float tick) { _go_vx->translate(axis::down * disappear_v * tick, Space::world); }

void RotDirectFireBullet::setFire(Vec3 target, Ref<ProjectorScaling> ring) {
    setTargetRangeEff(ring);
    _target_coord_in_world = target;
    _full_distance = glm::distance(object().position(), target);
    _cur_distance = 0.f;
}

void RotDirectFireBullet::fly(float tick) {
    // Bursts where the root is now, which can be up to one step past the target.
    if (_cur_distance > _full_distance) return burst_at(object().position());
    spin(tick);
}

void ArcFireBullet::setArcFire(Vec3 target, Ref<ProjectorScaling> ring) {
    setTargetRangeEff(ring);
    start_arc(target, 0.f);
}

void ArcFireBullet::fly(float tick) {
    if (progress() > 1.f) {
        // Takes back the overshoot of the last step, so the blast is centred on the target.
        object().set_position(_target_coord_in_world);
        _go_vx->set_local_position({});
        return burst_at(_target_coord_in_world);
    }
    _go_vx->set_local_position({0.f, arc_height(progress()), 0.f});
    spin(tick);
}

void HighAngleFireBullet::fly(float) {
    // The lowest point of the sine: an arrow that has not met the ground by then would rise again and fly for ever.
    constexpr float trough = 1.5f;
    const float fraction = std::min(progress(), trough);
    const float past_top = fraction - .5f;
    const float height = arc_height(fraction);
    // The pitch runs from -25 degrees at the start through 0 at the top to 30 at fraction 1.
    pose_visual(height, past_top * (past_top < 0.f ? 50.f : 60.f));
    // Height counts only past the top, since an arrow may start at 0. With peak 4 and end height 1
    // it falls through 0 at a fraction of about 1.11.
    if (past_top >= 0.f && (height <= 0.f || fraction >= trough)) _act = ACT::ARRIVED_TARGET_POS;
}

void CrossbowBullet::fly(float) {
    const float fraction = std::min(progress(), 1.f);
    if (fraction < .5f) return;
    // The sine is 1 at the middle, so the dip begins at the start height without a jump and ends
    // at 0 with a pitch of 20 degrees.
    pose_visual(std::sin(pi * fraction) * _start_height_in_local, (fraction - .5f) * 40.f);
    if (fraction >= 1.f) _act = ACT::ARRIVED_TARGET_POS;
}

void CrossbowBullet::setCrashWithBD(Ref<GunBD> building, Vec3 impact_point, Vec3 normal) {
    // An opponent's bolt flies on past buildings and walls, but with its crash checks switched off
    // for the rest of the way.
    if (owner_hostile() == GunGo::HOSTILE::OPPONENT) return SetNoCheckCrash();
    Bullet::setCrashWithBD(building, impact_point, normal);
}

}  // namespace vorn
