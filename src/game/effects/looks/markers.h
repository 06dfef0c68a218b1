#pragma once

#include "game/effects/core/spin.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// A strip of arrow pieces that march, each into the place of the next.
class ArrowAni : public Component {
    COMPONENT(ArrowAni, Component)

    std::vector<Ref<Object>> pivot_arrows;
    float term_time = 0.f;  // seconds between steps
    FIELDS(pivot_arrows, term_time)

    void changePosNow();

private:
    void on_start() override;
    Routine march();

    std::vector<Vec3> places_;  // of each piece, now
};

/// A marker that spins and bobs, stepped by its owner.
class ArrowHereAniEx : public Component {
    COMPONENT(ArrowHereAniEx, Component)

    Vec3 factor_eular = axis::forward;
    float speed = 0.f;  // degrees a second
    Ref<Object> pivot_here;
    Vec3 dir;               // the whole bob
    float life_time = 1.f;  // of one bob
    FIELDS(factor_eular, speed, pivot_here, dir, life_time)

    void Run(float seconds);

private:
    Spin spin_;
    Countdown bob_;
};

/// The same, stepping itself.
class ArrowHereAni : public ArrowHereAniEx {
    COMPONENT(ArrowHereAni, ArrowHereAniEx)

private:
    void on_update() override { Run(Time::delta()); }
};

/// Turns a coin at a random speed, either way.
class CoinRot : public Component {
    COMPONENT(CoinRot, Component)

    float min_rot_speed = 3.f;  // degrees a frame
    float max_rot_speed = 10.f;
    FIELDS(min_rot_speed, max_rot_speed)

private:
    void on_start() override;
    void on_update() override { object().rotate(axis::up, _rv); }

    float _rv = 1.f;
};

class RotateCameraScript : public Component {
    COMPONENT(RotateCameraScript, Component)

    float rotationSpeed = 0.f;  // degrees a second, about the own vertical
    FIELDS(rotationSpeed)

private:
    void on_update() override { object().rotate(axis::up, rotationSpeed * Time::delta()); }
};

/// A handle on the object that stands for a shadow.
class Shadow : public Component {
    COMPONENT(Shadow, Component)

    Ref<Object> shadow_obj;
    FIELDS(shadow_obj)

    void Set(Vec3 world_point) { shadow_obj->set_position(world_point); }
    Vec3 Get() const { return shadow_obj->position(); }
    void SetScale(Vec3 scale) { shadow_obj->set_local_scale(scale); }
    Vec3 GetScale() const { return shadow_obj->local_scale(); }
};

}  // namespace vorn
