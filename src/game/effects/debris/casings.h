#pragma once

#include "game/prelude.h"

namespace vorn {

/// A head that has come off: it falls, and rolls to a stop once it touches something.
class HeadCasingScript : public Component {
    COMPONENT(HeadCasingScript, Component)

    static constexpr float MIN_VELOCITY = .1f;
    static constexpr float ROT_SPEED_F = 500.f;  // degrees for each unit rolled

    float min_distance = 0.f;
    float max_distance = 0.f;
    float move_max_velocity = 0.f;  // of a head that rolls `max_distance`

    void rolling(float seconds);
    void setRollingFinished() { set_enabled(false); }

private:
    void on_create() override;
    void on_contact(const Contact&) override { set_enabled(true); }
    void on_update() override { rolling(Time::delta()); }

    Ref<Object> _go_vx;  // the child that spins
    Ref<RigidBody> _rigidbody;
    FIELDS(min_distance, max_distance, move_max_velocity, _go_vx, _rigidbody)

    float _cur_distance = 0.f;
    float _full_distance = 0.f;
    float _max_velocity = 0.f;
    float _cur_velocity = 0.f;
    Vec3 _rot_vec;
};

/// An ejected magazine: it clinks at every contact and removes itself.
class MagScript : public Component {
    COMPONENT(MagScript, Component)

    float despawnTimer = 30.f;
    Ref<AudioSource> audioSource;
    FIELDS(despawnTimer, audioSource)

private:
    void on_start() override;
    void on_contact(const Contact&) override;
};

}  // namespace vorn
