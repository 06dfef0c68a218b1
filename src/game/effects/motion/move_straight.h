#pragma once

#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// A tween of the local position between two points.
class LineTween : public TweenEffect {
    COMPONENT(LineTween, TweenEffect)

    Vec3 a_pos;
    Vec3 b_pos;
    FIELDS(a_pos, b_pos)

protected:
    void apply(float factor) override { object().set_local_position(glm::mix(a_pos, b_pos, factor)); }
};

/// At a steady speed.
class MoveStraight : public LineTween {
    COMPONENT(MoveStraight, LineTween)

private:
    bool begin() override;
};

/// Fast at first and settling, or out and back.
class MoveAccelStraight : public LineTween {
    COMPONENT(MoveAccelStraight, LineTween)

    bool boomerang = false;
    int count = 1;              // times out and back; 0 is endless
    bool used_cur_pos = false;  // goes on from where it stands, in the time that is left from there
    FIELDS(boomerang, count, used_cur_pos)

private:
    bool begin() override;
};

/// Along a Bezier arc, fast at first.
class Curve : public LineTween {
    COMPONENT(Curve, LineTween)

    Vec3 control_pos;
    FIELDS(control_pos)

private:
    bool begin() override;
    void apply(float factor) override;
};

/// From one point to another at a given speed, fading on the way.
class MoveStraightEx2 : public BaseEffect {
    COMPONENT(MoveStraightEx2, BaseEffect)

    ENUM(SubState, None = -1, FadeIn, FadeOut, PingPong);

    bool used_cur_pos = false;
    Vec3 a_pos;
    Vec3 b_pos;
    float speed = 1.f;
    SubState sub_state = SubState::None;
    FIELDS(used_cur_pos, a_pos, b_pos, speed, sub_state)

private:
    bool begin() override;
    void advance(float seconds) override;
    /// The square of the share of the way, up to 1.
    float progress() const;
    void fade(float progress) const;

    Vec3 _dir;
};

}  // namespace vorn
