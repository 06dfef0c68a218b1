#pragma once

#include "game/prelude.h"

namespace vorn {

/// An angle that grows at a steady speed.
struct Spin {
    float angle = 0.f;  // degrees
    float speed = 0.f;  // degrees a second

    float advance(float seconds) { return angle += speed * seconds; }
    /// Gives the object the Euler angles `weights` times the angle.
    void pose(Object& object, Vec3 weights) const { object.set_local_euler(weights * angle); }
    void turn(Object& object, Vec3 weights, float seconds) {
        advance(seconds);
        pose(object, weights);
    }
};

/// Settings for a spin at a random speed.
struct RandomSpin {
    bool forced_camera_forward = false;
    float min_speed = 0.f;  // degrees a second
    float max_speed = 0.f;
    bool random_start_rot_z = true;
    FIELDS(forced_camera_forward, min_speed, max_speed, random_start_rot_z)

    /// False, and no speed, unless the range is a real one and the draw is positive.
    bool CalculateSpeed();
    /// Advances by one frame and gives the angle.
    float GetRot() { return spin_.advance(Time::delta()); }

private:
    Spin spin_;
};

/// The shortest turn that points `local_axis` of the object at a world point.
void face_point(Object& object, Vec3 world_point, Vec3 local_axis = axis::forward);

/// Carries the object about the world's z axis through a point at `offset` from its parent.
void orbit_about_z(Object& object, Vec3 offset, float degrees);

}  // namespace vorn
