/*
 * GunShot fires bullets from a fixed pool, and MoveBullet flies each one straight until it touches
 * a target or leaves the camera's view. A bullet that finishes is made inactive, which is what
 * marks it as free for the next shot. GunShot hands over targets, callbacks, position and
 * direction anew for each shot, but speed and hit chance only once, in Preloading().
 */
#include "game/effects/emitters/gun_shot.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/effects/core/particles.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

REGISTER_COMPONENT(MoveBullet)
REGISTER_COMPONENT(GunShot)

bool MoveBullet::begin() {
    // A bullet without a direction would never move, so it does not start.
    if (normalized(dir) == Vec3()) return false;
    if (!find_collider_and_camera()) {
        DoReset();
        // Being inactive puts the bullet back among the free ones of its pool.
        object().set_active(false);
        return false;
    }
    if (!used_cur_pos) object().set_position(start_pos);
    _cur_pos = object().position();
    // Drawn once for the whole flight, not per target. With a probability of 0 no draw is lower,
    // so the bullet passes through everything.
    _enable_hit = Rng::integer(0, 100) < probability;
    return true;
}

bool MoveBullet::find_collider_and_camera() {
    if (!_self_collider) _self_collider = object().get_in_children<Collider>(Search::include_inactive);
    if (!_self_collider) return refuse_start("[NEED] _self_collider == null: {}", object().name());
    // The camera is chosen by the collider's layer, which may differ from that of the bullet's own
    // object.
    const int layer = _self_collider->object().layer();
    if (!_view_camera) _view_camera = EtcUtil::GetEnableCamera(layer);
    return _view_camera || refuse_start("[NEED & IMPORTANT] layer for Camera > {} [{}", object().name(), layer);
}

void MoveBullet::advance(float seconds) {
    _cur_pos += normalized(dir) * velocity * seconds;
    object().set_position(_cur_pos);
    // Tested before the hit, so a bullet that has just left the view can no longer strike a target
    // there.
    if (!is_on_screen()) return DoFinish();

    if (const Ref<Collider> target = touched_target()) {
        result_callback_func(target->object(), object().forward());
        DoFinish();
    }
}

bool MoveBullet::is_on_screen() const {
    const Vec3 seen = _view_camera->world_to_viewport(_cur_pos);
    // The edges themselves count as outside, and z must be positive because a point behind the
    // camera can also have x and y between 0 and 1.
    return seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f && seen.z > 0.f;
}

Ref<Collider> MoveBullet::touched_target() const {
    // Without a callback nothing could receive the hit, so the bullet flies on.
    if (!_enable_hit || !result_callback_func || !_self_collider) return nullptr;
    for (const Ref<Collider> target : targets) {
        if (!target || !target->object().is_active()) continue;
        // Targets are tried in list order, so of several touched at once the first listed is hit,
        // not the nearest. The custom check is asked only when the bounds do not meet.
        if (target->bounds().intersects(_self_collider->bounds())) return target;
        if (check_hit_function(target->object().position(), _cur_pos)) return target;
    }
    return nullptr;
}

bool GunShot::Preloading() {
    // The set-up runs once. Changing hit_probability or bullet_velocity later does not reach the
    // bullets.
    if (std::exchange(_preloading, true)) return true;
    for (const Ref<Object> bullet : inst_particles) {
        if (!bullet) continue;
        const Ref<MoveBullet> flight = bullet->get_or_add<MoveBullet>();
        flight->finish_type = FinishType::ActiveFalse;
        flight->probability = hit_probability;
        flight->velocity = bullet_velocity;
        // Each shot must begin at its muzzle, not where the bullet's last flight ended.
        flight->used_cur_pos = false;
        bullet->set_active(false);
    }
    return true;
}

void GunShot::init() {
    // A repeated init in any other state leaves bullets in flight alone.
    if (cur_state() == State::None) hide_all(inst_particles);
    BaseEffect::init();
}

void GunShot::DoReset() {
    hide_all(inst_particles);
    BaseEffect::DoReset();
}

bool GunShot::begin() {
    // A second start during play succeeds but changes nothing, so flying bullets and the firing
    // rhythm are kept.
    if (is_playing()) return true;
    hide_all(inst_particles);
    _cur_nozzle_time.set(0.f);
    return !muzzles.empty();
}

void GunShot::advance(float seconds) {
    if (!IsCreateBullets(seconds)) return;
    for (const Ref<Object> muzzle : muzzles) {
        const Ref<Object> bullet = next_free_bullet();
        // When the pool runs out, the remaining muzzles miss this volley.
        if (!bullet) return;
        fire(*bullet, *muzzle);
    }
}

Ref<Object> GunShot::next_free_bullet() {
    const int count = static_cast<int>(inst_particles.size());
    for (int tried = 0; tried < count; ++tried) {
        // The search goes round from the bullet after the last one used: with 3 bullets and the
        // last at 2, it tries 0, 1, 2. An empty pool skips the loop and so the modulo by 0.
        _cur_particle = (_cur_particle + 1) % count;
        if (is_hidden(inst_particles[_cur_particle])) return inst_particles[_cur_particle];
    }
    // The next search then begins at index 0.
    _cur_particle = -1;
    return nullptr;
}

void GunShot::fire(Object& bullet, const Object& muzzle) const {
    const Ref<MoveBullet> flight = bullet.get_or_add<MoveBullet>();
    flight->targets = targets;
    flight->check_hit_function = check_hit_function;
    flight->result_callback_func = result_callback_func;
    flight->start_pos = muzzle.position();
    flight->dir = muzzle.forward();
    // All values must be in place by now, because MoveBullet::begin() reads dir and start_pos.
    flight->PlayStart();
}

}  // namespace vorn
