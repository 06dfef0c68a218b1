#pragma once

#include "game/prelude.h"

namespace vorn {

/// Tells which way a finger has moved, along one of the two axes.
class FingerMoving {
public:
    ENUM(State, None = -1, NotMoving, Left = 1, Right = 2, Up = 4, Down = 8);

    FingerMoving(bool left, bool right, bool up, bool down) { Set(left, right, up, down); }

    /// Ask for left and right, or for up and down.
    void Set(bool left, bool right, bool up, bool down);
    void Start(Vec3 point, bool is_first);
    State Get(Vec3 point);
    State GetLeftOrRight() { return classify(0, State::Left, State::Right); }
    State GetUpOrDown() { return classify(1, State::Down, State::Up); }
    void End() { _valid = false; }

    bool valid() const { return _valid; }
    /// From a first start until a direction is found: the touch may still be a tap.
    bool bSelect() const { return _bSelect; }
    Vec3 delta_point() const { return _delta_point; }
    Vec3 normal_delta_point() const { return normalized(_delta_point); }

private:
    State classify(int coordinate, State negative, State positive);

    bool _valid = false;
    bool _bSelect = false;
    Vec3 _start_point, _end_point, _delta_point;
    int enable_bits = 0;
};

}  // namespace vorn
