#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/spin.h"
#include "game/prelude.h"

namespace vorn {

// These turn for good: `Stop` does not finish them, only `DoFinish` or `DoReset` does.

/// Turns a ground marker.
class ProjectorRot : public BaseEffect {
    COMPONENT(ProjectorRot, BaseEffect)

    ENUM(Axes, own, world);

    Ref<Projector> projector;
    Axes space = Axes::own;
    Vec3 rot_dir = axis::forward;
    float speed = 1.f;  // degrees a second
    FIELDS(projector, space, rot_dir, speed)

private:
    void Run() override;
};

/// Spins at a random speed.
class SelfRotation : public BaseEffect {
    COMPONENT(SelfRotation, BaseEffect)

    Vec3 factor_eular = axis::forward;
    float min_speed = 0.f;  // degrees a second
    float max_speed = 0.f;
    bool random_start_rot_z = true;
    float speed_factor = 1.f;
    FIELDS(factor_eular, min_speed, max_speed, random_start_rot_z, speed_factor)

    void ChangeSpeedFactor(float factor) { speed_factor = factor; }
    /// Draws a new speed, and a new angle if that is random.
    void ChangeRandom();

private:
    bool begin() override;
    void Run() override { spin_.turn(object(), factor_eular, Time::delta() * speed_factor); }

    Spin spin_;
};

/// Orbits a local point, starting above it.
class RotateAround : public BaseEffect {
    COMPONENT(RotateAround, BaseEffect)

    Vec3 factor_eular = axis::forward;
    float speed = 1.f;  // degrees a second
    Vec3 center_pos;
    float radius = 1.f;
    FIELDS(factor_eular, speed, center_pos, radius)

private:
    void Run() override;

    float _cur_rot = 0.f;
};

/// Circles about the world's z axis through a point that is given relative to its parent.
class RotateAroundInLocal : public Component {
    COMPONENT(RotateAroundInLocal, Component)

    float speed = 1.f;  // degrees a second
    Vec3 center_pos;
    FIELDS(speed, center_pos)

private:
    void on_create() override { set_enabled(!approximately(speed, 0.f)); }
    void on_update() override { orbit_about_z(object(), center_pos, speed * Time::delta()); }
};

}  // namespace vorn
