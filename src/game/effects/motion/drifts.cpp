/*
 * Moves objects along paths that mostly have no end of their own. MoveStraightEx and MoveScroll
 * add a step to the current position, while the others compute each place from a stored start and
 * the time elapsed. BoundedPath owns the clock, the placing and the test for leaving the bounds;
 * its subclasses supply only next_point.
 */
#include "game/effects/motion/drifts.h"

#include "engine/physics/collider.h"
#include "game/foundation/util/math_util.h"

namespace vorn {

REGISTER_COMPONENT(MoveAccelByDirection)
REGISTER_COMPONENT(MoveStraightEx)
REGISTER_COMPONENT(MoveScroll)
REGISTER_COMPONENT(BoundedPath)
REGISTER_COMPONENT(MoveBezierEx)
REGISTER_COMPONENT(MoveCyclone)
REGISTER_COMPONENT(MoveSinEx)

bool MoveAccelByDirection::begin() {
    _cur_time = 0.f;
    // Without a direction there is nowhere to go, so the start is turned down before the object is
    // moved.
    if (normalized(dir) == Vec3()) return false;
    if (!used_cur_pos) object().set_local_position(a_pos);
    _org_pos = object().local_position();
    return true;
}

void MoveAccelByDirection::advance(float seconds) {
    _cur_time += seconds;
    // The acceleration term lacks the usual half: speed 2 and acceleration 3 give 2 * (2 + 6) = 16
    // after 2 s.
    object().set_local_position(_org_pos + normalized(dir) * _cur_time * (init_velocity + _cur_time * accel));
}

bool MoveStraightEx::begin() {
    object().set_local_position(start_pos);
    wait_.set(not_moving_time);
    return true;
}

void MoveStraightEx::advance(float seconds) {
    if (wait_.run(seconds)) object().set_local_position(object().local_position() + dir * seconds * speed);
}

bool MoveScroll::begin() {
    if (direction == Direction::None) return false;
    sub_state = SubState::Normal;
    resume_passes(Ease::hump, 1, 1.f);
    return true;
}

void MoveScroll::apply(float factor) {
    const bool vertical = scroll_type == ScrollType::Vertical;
    // Forward means down in a vertical scroll.
    const Vec3 way = (vertical ? axis::down : axis::right) * (direction == Direction::Forward ? 1.f : -1.f);
    if (sub_state == SubState::Normal)
        object().set_local_position(object().local_position() + way * speed_factor * factor);
    if (vertical) return;
    Log::error("[NEED] coding: {}", enum_name(scroll_type));
    Stop();
}

bool BoundedPath::begin() {
    _cur_time = 0.f;
    object().set_local_position(start_pos);
    return true;
}

void BoundedPath::advance(float seconds) {
    _cur_time += seconds;
    object().set_local_position(next_point(_cur_time));
    // Tested after the move, so an object that starts outside the bounds stops at once unless its
    // first step takes it in.
    if (limit_collider && !object().get<Collider>()->bounds().intersects(limit_collider->bounds())) Stop();
}

Vec3 MoveBezierEx::next_point(float time) {
    return MathUtil::BezierQuadratic(start_pos, control_pos, end_pos, time * speed);
}

Vec3 MoveCyclone::next_point(float time) {
    const float angle = start_dir + time * rot_speed;
    // Angle 0 points up and a growing angle turns toward +x. With start 0, a quarter turn a second
    // and speed 2, the object is at (2, 0) after 1 s; the negative distance mirrors that to (-2,
    // 0).
    const float distance = time * speed * (rot_dir == RotDir::Clock ? 1.f : -1.f);
    return start_pos + distance * Vec3(std::sin(angle), std::cos(angle), 0.f);
}

Vec3 MoveSinEx::next_point(float time) {
    const float along = time * speed;
    // With a width of 4 the crest comes 2 along and the next zero at 4. A trident holds the phase
    // at the crest, so from 2 onward it keeps its full height.
    const float phase = along * pi / width;
    const float across = height * std::sin(trident ? std::min(phase, pi / 2.f) : phase);
    const Vec3 point = start_pos + from_euler(eular) * Vec3(along, across, 0.f);
    // The object has not been moved yet, so the difference from its position is the heading of
    // this step.
    object().set_up(point - object().local_position());
    return point;
}

}  // namespace vorn
