/*
 * Names the direction from the point given to Start to the one given to Get, along the axis
 * enabled by Set.
 */
#include "game/foundation/input/finger_moving.h"

namespace vorn {

namespace {

using enum FingerMoving::State;

}  // namespace

void FingerMoving::Set(bool left, bool right, bool up, bool down) {
    // Left and right make 1 | 2 = 3, up and down 4 | 8 = 12; Get answers these two sums alone.
    enable_bits = left * to_int(Left) | right * to_int(Right) | up * to_int(Up) | down * to_int(Down);
}

void FingerMoving::Start(Vec3 point, bool is_first) {
    _valid = true;
    _start_point = point;
    _bSelect |= is_first;
}

FingerMoving::State FingerMoving::Get(Vec3 point) {
    if (!_valid || enable_bits == 0) return None;
    _end_point = point;
    if (enable_bits == (to_int(Up) | to_int(Down))) return GetUpOrDown();
    if (enable_bits == (to_int(Left) | to_int(Right))) return GetLeftOrRight();
    Log::error("[NEED] coding: {}", enable_bits);
    return None;
}

FingerMoving::State FingerMoving::classify(int coordinate, State negative, State positive) {
    _delta_point = _end_point - _start_point;
    const float along = normal_delta_point()[coordinate];
    // No travel on this axis leaves bSelect as it was; the slightest movement ends the possible
    // tap.
    if (along == 0.f) return NotMoving;
    _bSelect = false;
    return along < 0.f ? negative : positive;
}

}  // namespace vorn
