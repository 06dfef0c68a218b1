/*
 * Holds a damped swing and a free tremble. The damped one moves from from_ to to_ by a countdown,
 * picks a new end each time it runs out, and finishes with a half-length return to zero. The
 * tremble offsets its object from the position stored at the start, and wind_down brings it back
 * there.
 */
#include "game/effects/shakes/shake.h"

namespace vorn {

REGISTER_COMPONENT(DampedShake)
REGISTER_COMPONENT(ShakeEx)
REGISTER_COMPONENT(ShakeRot)
REGISTER_COMPONENT(Shake)

bool DampedShake::begin() {
    if (is_playing() || count_vib <= 0) return false;
    // The extra half pays for the return: 2 swings in 1 second take .4 each, and the return .2.
    _vibration_time = life_time / (static_cast<float>(count_vib) + .5f);
    if (approximately(_vibration_time, 0.f)) return refuse_start("life_time: {}", life_time);

    _sub_state = SubState::Shaking;
    time_left_.set(_vibration_time);
    _cur_vib = 0;
    _cur_vib_factor = 1.f;
    from_ = reach();
    to_ = -reach();
    apply(from_);
    return true;
}

void DampedShake::advance(float seconds) {
    if (time_left_.run(seconds)) {
        if (_sub_state == SubState::Returning) {
            _sub_state = SubState::None;
            apply({});
            return Stop();
        }
        begin_next_swing();
    }
    // Read after the switch above, because the return lasts half as long as a swing.
    const float swing_time = _sub_state == SubState::Returning ? _vibration_time / 2.f : _vibration_time;
    apply(lerp_clamped(to_, from_, time_left_.left() / swing_time));
}

void DampedShake::begin_next_swing() {
    const Vec3 last_swing = to_ - from_;
    from_ = to_;
    if (++_cur_vib >= count_vib) {
        _sub_state = SubState::Returning;
        to_ = {};
        time_left_.extend(_vibration_time / 2.f);
        return;
    }
    _cur_vib_factor *= damping_factor;
    const float side = _cur_vib % 2 == 1 ? 1.f : -1.f;
    // The middle of the last swing plus the damped reach, on alternate sides. With a reach of 1
    // and damping .75 the ends are 1, -1, .75, -.6875.
    to_ = from_ - last_swing / 2.f + reach() * _cur_vib_factor * side;
    time_left_.extend(_vibration_time);
}

bool Shake::begin() {
    _org_pos = object().local_position();
    return true;
}

void Shake::advance(float) {
    Vec3 offset;
    for (int index = 0; index < 3; ++index) {
        // The jitter ignores speed, though wind_down still uses it as its pace.
        offset[index] = type == Type::Random ? ShowRng::in_unit_sphere()[index]
                                             : static_cast<float>(std::sin(Time::now() * speed[index]));
    }
    object().set_local_position(_org_pos + amount * offset);
}

void Shake::wind_down(float seconds) {
    if (IsComplete() || !bToOrgPos) return complete();
    // The top speed of the sine: amount 2 and speed 3 glide back at 6 units a second.
    const Vec3 step = glm::abs(amount * speed) * seconds;
    Vec3 position = object().local_position();
    for (int index = 0; index < 3; ++index) {
        // An axis without a speed would never arrive.
        position[index] =
            step[index] > 0.f ? move_towards(position[index], _org_pos[index], step[index]) : _org_pos[index];
    }
    object().set_local_position(position);
    if (position == _org_pos) complete();
}

}  // namespace vorn
