#pragma once

#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// Speeds up along a direction, without end.
class MoveAccelByDirection : public BaseEffect {
    COMPONENT(MoveAccelByDirection, BaseEffect)

    bool used_cur_pos = false;
    Vec3 a_pos;
    Vec3 dir;
    float init_velocity = 0.f;
    float accel = 0.f;
    FIELDS(used_cur_pos, a_pos, dir, init_velocity, accel)

private:
    bool begin() override;
    void advance(float seconds) override;

    Vec3 _org_pos;
    float _cur_time = 0.f;
};

/// Waits, then drifts without end.
class MoveStraightEx : public BaseEffect {
    COMPONENT(MoveStraightEx, BaseEffect)

    Vec3 start_pos;
    Vec3 dir;  // its length scales the speed
    float speed = 1.f;
    float not_moving_time = 0.f;
    FIELDS(start_pos, dir, speed, not_moving_time)

private:
    bool begin() override;
    void advance(float seconds) override;

    Countdown wait_;
};

/// One push up or down that swells and dies away over `life_time`.
class MoveScroll : public TweenEffect {
    COMPONENT(MoveScroll, TweenEffect)

    ENUM(ScrollType, Horizontal, Vertical);  // a horizontal scroll stops after one step
    ENUM(Direction, None = -1, Forward, Backward);
    ENUM(SubState, Normal, Return);

    ScrollType scroll_type = ScrollType::Vertical;
    Direction direction = Direction::None;
    Vec3 head_block_pos;
    Vec3 tail_block_pos;
    float speed_factor = 1.f;  // the longest step, for each frame
    SubState sub_state = SubState::Normal;
    FIELDS(scroll_type, direction, head_block_pos, tail_block_pos, speed_factor, sub_state)

    /// A scroll has no way back.
    void Return() {}

private:
    bool begin() override;
    void apply(float factor) override;
};

/// Follows a path from `start_pos` until its own collider has left `limit_collider`; without one, for ever.
class BoundedPath : public BaseEffect {
    COMPONENT(BoundedPath, BaseEffect)

    Ref<Collider> limit_collider;
    Vec3 start_pos;
    float speed = 0.f;
    FIELDS(limit_collider, start_pos, speed)

protected:
    /// Called once a frame; the object still stands at the last point.
    virtual Vec3 next_point(float time) = 0;

private:
    bool begin() override;
    void advance(float seconds) override;

    float _cur_time = 0.f;
};

/// A Bezier arc that goes on past its end. The speed is in arcs a second.
class MoveBezierEx : public BoundedPath {
    COMPONENT(MoveBezierEx, BoundedPath)

    Vec3 control_pos;
    Vec3 end_pos;
    FIELDS(control_pos, end_pos)

private:
    Vec3 next_point(float time) override;
};

/// An outward spiral in the xy plane.
class MoveCyclone : public BoundedPath {
    COMPONENT(MoveCyclone, BoundedPath)

    ENUM(RotDir, Clock, Counterclock);  // the second starts on the opposite side; both turn the same way

    RotDir rot_dir = RotDir::Clock;
    float start_dir = 0.f;  // radians
    float rot_speed = 0.f;  // radians a second
    FIELDS(rot_dir, start_dir, rot_speed)

private:
    Vec3 next_point(float time) override;
};

/// A sine wave, with the object's up axis along it.
class MoveSinEx : public BoundedPath {
    COMPONENT(MoveSinEx, BoundedPath)

    bool trident = false;  // runs straight on from the first crest
    Vec3 eular;            // turns the whole wave
    float height = 1.f;
    float width = 1.f;  // of a half-wave
    FIELDS(trident, eular, height, width)

private:
    Vec3 next_point(float time) override;
};

}  // namespace vorn
