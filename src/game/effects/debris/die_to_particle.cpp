/*
 * Throws a model's pieces outward, pulls them down, and calls back when they have landed and a
 * stay time has passed. The presets differ in speed, pull and spread and share one start, which
 * builds the motions and enables the component. Updates then run a flight phase and a stay phase.
 * Stored poses are a separate path that puts the pieces back.
 */
#include "game/effects/debris/die_to_particle.h"

#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(DIE_TO_PARTICLE)

void DIE_TO_PARTICLE::setProgressDieJustDrop(float stay_time, callbackAniFinish on_finished) {
    break_apart({.speed = .4f, .pull = 6.f, .spread = 4.5f}, stay_time, std::move(on_finished));
}

void DIE_TO_PARTICLE::setProgressDiePower(float stay_time, callbackAniFinish on_finished) {
    break_apart({.speed = 1.f, .pull = 4.f, .spread = 3.f}, stay_time, std::move(on_finished));
}

void DIE_TO_PARTICLE::setProgressDieBomb(float spread, float stay_time, callbackAniFinish on_finished) {
    break_apart({.speed = 1.f, .pull = 1.f, .spread = spread}, stay_time, std::move(on_finished));
}

void DIE_TO_PARTICLE::break_apart(Blast blast, float stay_time, callbackAniFinish on_finished) {
    if (pivot_arr.empty()) return;
    _state = State::None;
    set_enabled(true);
    _callback_func = std::move(on_finished);
    _stay_time_after_finished.set(stay_time);
    _force_vec = axis::down * blast.pull;
    _world_origin = object().position();

    _ett_list.clear();
    for (const Ref<Object> piece : pivot_arr) {
        if (!piece) continue;
        PETT& motion = _ett_list.emplace_back();
        motion.setEtt(piece, blast.speed, _world_origin);
        motion.org_dir *= Vec3(blast.spread, 1.f, blast.spread);
    }
}

void DIE_TO_PARTICLE::PETT::setEtt(Ref<Object> piece, float speed, Vec3 origin) {
    constexpr float least_sideways = .1f;
    go = piece;

    // How the pieces fly and spin decides when the last one lands and the wreck sinks away, which a kill mission waits
    // for: the game's numbers, not the show's. Pieces along one axis would otherwise all fly along it.
    Vec3 away = piece->position() - origin;
    // The smaller sideways offset is drawn anew within the larger: with x = 2 and z = 0, z becomes
    // a value between -2 and 2.
    if (std::abs(away.z) <= std::abs(away.x)) {
        away.z = Rng::real(-away.x, away.x);
    } else {
        away.x = Rng::real(-away.z, away.z);
    }
    if (std::abs(away.z) < least_sideways) away.z = Rng::real(-least_sideways, least_sideways);
    if (std::abs(away.x) < least_sideways) away.x = Rng::real(-least_sideways, least_sideways);
    // The upward part also keeps the vector from having zero length, which could not be
    // normalized.
    away.y = std::max(away.y, MIN_Y);

    v = speed * Rng::real(.9f, 1.1f);
    // The speed is in the direction and again in the step that fly takes, so it counts squared: .4
    // flies at about .16 units a second before spread and pull.
    org_dir = normalized(away) * v;
    // Slower blasts tumble more: up to 5 degrees a frame at speed .4, up to 2 at speed 1.
    rot = Vec3{Rng::real(-10.f, 10.f), Rng::real(-10.f, 10.f), Rng::real(-10.f, 10.f)} *
          (speed > .0001f ? .2f / speed : 1.f);
}

void DIE_TO_PARTICLE::on_update() {
    const float seconds = Time::delta() * _animate_speed;
    if (_state == State::None) {
        bool any_in_the_air = false;
        // The compound assignment does not short-circuit, so the pieces after one in the air still
        // move. An empty reference counts as landed.
        for (PETT& piece : _ett_list) any_in_the_air |= piece.go && fly(piece, seconds);
        if (any_in_the_air) return;
        if (_stay_time_after_finished.left() > 0.f) {
            _state = State::Stay;
            return;
        }
    } else if (!_stay_time_after_finished.run(seconds)) {
        return;
    }
    // Disabling comes before the callback, so a new break-up started from there stays enabled.
    set_enabled(false);
    _callback_func.take()();
}

bool DIE_TO_PARTICLE::fly(PETT& piece, float seconds) const {
    const Vec3 next = piece.go->position() + piece.org_dir * piece.v * seconds;
    piece.go->set_position({next.x, std::max(next.y, _world_origin.y), next.z});
    if (next.y <= _world_origin.y) return false;

    piece.org_dir += _force_vec * seconds;
    piece.go->set_local_euler(piece.go->local_euler() + piece.rot);
    return true;
}

void DIE_TO_PARTICLE::setStoreLocal() {
    _pivot_arr_local.clear();
    for (const Ref<Object> piece : pivot_arr) {
        if (piece) _pivot_arr_local.emplace_back(piece, StoreLocalTransform(piece));
    }
}

// Also ends a break-up that is still running, without its callback.
bool DIE_TO_PARTICLE::DoRevert() {
    if (_pivot_arr_local.empty()) return false;
    for (const auto& [piece, pose] : _pivot_arr_local) {
        if (piece) pose.PasteTo(piece);
    }
    set_enabled(false);
    return true;
}

}  // namespace vorn
