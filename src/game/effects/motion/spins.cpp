#include "game/effects/motion/spins.h"

#include "engine/render/renderer.h"
#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(ProjectorRot)
REGISTER_COMPONENT(SelfRotation)
REGISTER_COMPONENT(RotateAround)
REGISTER_COMPONENT(RotateAroundInLocal)

void ProjectorRot::Run() {
    if (!is_playing()) return;
    object().rotate(normalized(rot_dir) * Time::delta() * speed, space == Axes::own ? Space::local : Space::world);
}

bool SelfRotation::begin() {
    ChangeRandom();
    return true;
}

void SelfRotation::ChangeRandom() {
    spin_ = {random_start_rot_z ? random_angle() : object().local_euler().z, ShowRng::real(min_speed, max_speed)};
    if (random_start_rot_z) spin_.pose(object(), factor_eular);
}

void RotateAround::Run() {
    _cur_rot += Time::delta() * speed;
    object().set_local_position(center_pos + from_euler(factor_eular * _cur_rot) * (axis::up * radius));
}

}  // namespace vorn
