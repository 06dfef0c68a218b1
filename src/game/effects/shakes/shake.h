#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/plain_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Straight swings about zero that die down, then half a swing back to rest, all within `life_time`.
class DampedShake : public BaseEffect {
    COMPONENT(DampedShake, BaseEffect)

    ENUM(SubState, None = -1, Shaking, Returning);

    int count_vib = 1;  // swings
    float damping_factor = .75f;
    FIELDS(count_vib, damping_factor)

private:
    /// The offset that the shake starts from.
    virtual Vec3 reach() const = 0;
    virtual void apply(Vec3 offset) = 0;

    bool begin() override;
    void advance(float seconds) override;
    void begin_next_swing();

    SubState _sub_state = SubState::None;
    Countdown time_left_;  // of the present swing
    float _vibration_time = 0.f;
    float _cur_vib_factor = 1.f;
    int _cur_vib = 0;
    Vec3 from_;
    Vec3 to_;
};

class ShakeEx : public DampedShake {
    COMPONENT(ShakeEx, DampedShake)

    Vec3 delta_pos;
    FIELDS(delta_pos)

private:
    Vec3 reach() const override { return delta_pos; }
    void apply(Vec3 offset) override { object().set_local_position(offset); }
};

class ShakeRot : public DampedShake {
    COMPONENT(ShakeRot, DampedShake)

    Vec3 delta_eular;
    FIELDS(delta_eular)

private:
    Vec3 reach() const override { return delta_eular; }
    void apply(Vec3 offset) override { object().set_local_euler(offset); }
};

/// Trembles about the place where it was started, until it is stopped.
class Shake : public PlainEffect {
    COMPONENT(Shake, PlainEffect)

    ENUM(Type, Normal, Random);  // a sine on each axis, or a jitter

    Vec3 speed{1.f};
    Vec3 amount{1.f};
    Type type = Type::Random;
    bool bToOrgPos = true;  // glides back to rest after a stop
    FIELDS(speed, amount, type, bToOrgPos)

private:
    bool begin() override;
    void advance(float seconds) override;
    void wind_down(float seconds) override;

    Vec3 _org_pos;
};

}  // namespace vorn
