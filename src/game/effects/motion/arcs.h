#pragma once

#include "game/effects/core/plain_effect.h"
#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// A hop along x that rolls the way it goes.
struct Hop {
    Vec3 start;
    float side = 0.f;
    float distance = 0.f;
    float height = 0.f;
    float roll_speed = 0.f;  // degrees a second

    /// Places the object `progress` of the way and rolls it for one frame.
    void move(Object& object, float progress) const;
};

/// Hops from where it stands.
class Parabola : public TweenEffect {
    COMPONENT(Parabola, TweenEffect)

    float max_height = 0.f;
    float distance = 0.f;
    Vec3 dir;  // only x counts
    float rot_speed = 0.f;
    FIELDS(max_height, distance, dir, rot_speed)

private:
    bool begin() override;
    void apply(float factor) override { hop_.move(object(), factor); }

    Hop hop_;
};

/// The same hop, without a finish.
class Explode : public PlainEffect {
    COMPONENT(Explode, PlainEffect)

    float life_time = 0.f;
    float max_height = 0.f;
    float distance = 0.f;
    Vec3 dir;  // only x counts
    float rot_speed = 0.f;
    FIELDS(life_time, max_height, distance, dir, rot_speed)

private:
    bool begin() override;
    void advance(float seconds) override;

    Hop hop_;
    PassClock clock_;
};

/// A throw in the xy plane from where it stands.
class MoveParabolicTrajectory : public BaseEffect {
    COMPONENT(MoveParabolicTrajectory, BaseEffect)

    /// A floor that ends the throw.
    struct LimitData {
        bool valid_y = false;
        float world_pos_y = 0.f;
        FIELDS(valid_y, world_pos_y)
    };

    float gravity = 0.f;  // the fall is gravity times the square of the time, without the usual half
    Vec3 init_velocity;
    float rot_speed = 0.f;  // degrees a second, clockwise
    LimitData limit_data;
    FIELDS(gravity, init_velocity, rot_speed, limit_data)

private:
    bool begin() override;
    void advance(float seconds) override;

    float _cur_time = 0.f;
    Vec3 _org_pos;
};

/// A spray of copies along random arcs toward one place.
class Curves : public BaseEffect {
    COMPONENT(Curves, BaseEffect)

    bool loop = false;
    Vec3 a_pos;
    Vec3 b_pos;
    float b_pos_radius = 0.f;
    float control_radius = 1.f;
    Ref<Object> preb;
    int count = 0;
    FIELDS(loop, a_pos, b_pos, b_pos_radius, control_radius, preb, count)

private:
    bool begin() override;
    void advance(float) override { Stop(); }
    void RunStop() override { replay_or_complete_when_childless(loop); }
};

/// A ball thrown between two world points, through a given top height above both.
class MoveCannonBall : public BaseEffect {
    COMPONENT(MoveCannonBall, BaseEffect)

    using callbackHit = Callback<void(Vec3 world_point, float attack_range, float attack_power)>;

    Vec3 start_pos;
    Vec3 end_pos;
    float fMaxHeight = 70.f;
    float fMaxTime = 1.6f;  // seconds to the top
    float velocity = 1.f;   // scales the time
    float attack_range = 0.f;
    float attack_power = 0.f;
    FIELDS(start_pos, end_pos, fMaxHeight, fMaxTime, velocity, attack_range, attack_power)

    callbackHit hit_function;

private:
    bool begin() override;
    void advance(float seconds) override;

    float fV_X = 0.f, fV_Y = 0.f, fV_Z = 0.f;  // at the start
    float fg = 0.f;                            // gravity
    float fEndTime = 0.f;
    float fHeight = 0.f;     // of the top above the start
    float fEndHeight = 0.f;  // of the end above the start
    float _cur_time = 0.f;
};

}  // namespace vorn
