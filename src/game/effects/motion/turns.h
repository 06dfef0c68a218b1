#pragma once

#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// A tween of the local Euler angles.
class TurnTween : public TweenEffect {
    COMPONENT(TurnTween, TweenEffect)

    Vec3 start_eular;
    Vec3 end_eular;
    FIELDS(start_eular, end_eular)

protected:
    void start_turn(Vec3 from, Vec3 amount);
    void apply(float factor) override { object().set_local_euler(_start_eular + _delta_eular * factor); }

private:
    Vec3 _start_eular;
    Vec3 _delta_eular;
};

/// Leans from the start angles to the end angles.
class MoveAccelInclination : public TurnTween {
    COMPONENT(MoveAccelInclination, TurnTween)

private:
    void apply(float factor) override;
    bool begin() override;
};

/// Turns by the difference between the two sets of angles.
class RotateAmount : public TurnTween {
    COMPONENT(RotateAmount, TurnTween)

    bool used_cur_eular = false;  // starts from the present angles
    FIELDS(used_cur_eular)

private:
    bool begin() override;
    virtual Vec3 amount_from(Vec3 /*start*/) const { return end_eular - start_eular; }
};

/// Turns about z in a chosen sense: clockwise to `end_eular`, or the other way to `degree` less `end_eular`.
class RotateAmountEx : public RotateAmount {
    COMPONENT(RotateAmountEx, RotateAmount)

    bool clockwise = true;
    Vec3 degree{0.f, 0.f, 360.f};
    FIELDS(clockwise, degree)

private:
    Vec3 amount_from(Vec3 start) const override;
};

/// Swings out and back every `life_time`, without end.
class Swing : public TweenEffect {
    COMPONENT(Swing, TweenEffect)

    ENUM(SubState, None = -1, Both, OneSide);

    SubState sub_state = SubState::None;
    Vec3 start_eular;
    Vec3 delta_eular;
    FIELDS(sub_state, start_eular, delta_eular)

private:
    bool begin() override;
    void apply(float factor) override;
};

/// Unwinds `count` whole turns, ending as it stood. It never applies its finish type.
class SelfRotationEx : public TweenEffect {
    COMPONENT(SelfRotationEx, TweenEffect)

    Vec3 rot_dir = axis::forward;
    int count = 1;
    FIELDS(rot_dir, count)

private:
    bool begin() override;
    void Run() override;
    void apply(float factor) override;

    Quat _start_rot;
};

}  // namespace vorn
