/*
 * Rolls a head for a random distance after a contact enables it, and gives a magazine its contact
 * sound and timed removal.
 */
#include "game/effects/debris/casings.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

namespace vorn {

REGISTER_COMPONENT(HeadCasingScript)
REGISTER_COMPONENT(MagScript)

void HeadCasingScript::on_create() {
    if (_rigidbody) _rigidbody->use_gravity = true;
    _full_distance = ShowRng::real(min_distance, max_distance);
    // A shorter roll starts slower: with 4 as the maximum distance and 2 as the speed, a roll of 3
    // starts at 1.5.
    _max_velocity = max_distance > 0.f ? move_max_velocity * _full_distance / max_distance : 0.f;
    _cur_velocity = _max_velocity;
    set_enabled(false);
}

void HeadCasingScript::rolling(float seconds) {
    const float step = _cur_velocity * seconds;
    _cur_distance += step;
    object().translate(axis::forward * step);

    const bool arrived = _cur_distance >= _full_distance;
    if (arrived) setRollingFinished();
    // The minimum speed carries the head to the end, where the cosine nears zero. A zero distance
    // has already arrived, so it is not divided by.
    const float vigour = arrived ? 0.f : std::cos(_cur_distance / _full_distance * pi / 2.f);
    _cur_velocity = std::max(vigour * _max_velocity, MIN_VELOCITY);

    _rot_vec.x += _cur_velocity * seconds * ROT_SPEED_F;
    if (_go_vx) _go_vx->set_local_euler(_rot_vec);
}

void MagScript::on_start() {
    call_after(despawnTimer, [this] { destroy(object()); });
}

void MagScript::on_contact(const Contact&) {
    if (audioSource) audioSource->play();
}

}  // namespace vorn
