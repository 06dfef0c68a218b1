/*
 * Draws random spin speeds and turns objects towards a point or around one.
 */
#include "game/effects/core/spin.h"

#include "game/effects/core/particles.h"

namespace vorn {

bool RandomSpin::CalculateSpeed() {
    // A negative draw becomes 0 and counts as a refusal: a range of -40 to 20 spins only when the
    // draw is above 0.
    spin_.speed = min_speed < max_speed ? std::max(ShowRng::real(min_speed, max_speed), 0.f) : 0.f;
    if (spin_.speed <= 0.f) return false;
    if (random_start_rot_z) spin_.angle = random_angle();
    return true;
}

void face_point(Object& object, Vec3 world_point, Vec3 local_axis) {
    object.set_rotation(from_to_rotation(local_axis, world_point - object.position()));
}

void orbit_about_z(Object& object, Vec3 offset, float degrees) {
    object.rotate_around(object.parent() ? object.parent()->position() + offset : offset, axis::forward, degrees);
}

}  // namespace vorn
