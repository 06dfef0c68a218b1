#include "game/effects/motion/trans_scaling.h"

#include "engine/render/camera.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

REGISTER_COMPONENT(TransScaling)
REGISTER_COMPONENT(TransScalingRot)
REGISTER_COMPONENT(TransScalingRotWorld)
REGISTER_COMPONENT(TransScalingWorld)
REGISTER_COMPONENT(DeltaTransScaling)

bool TransScaling::begin() {
    if (!require_life_time()) return false;
    route_ = plan_route();
    if (approximately(route_.from_scale, end_scale) && approximately(route_.from_point, route_.to_point)) return false;
    if (!boomerang) count_cycle = 1;
    start_passes(boomerang ? Ease::hump : Ease::forward, count_cycle);
    return true;
}

void TransScaling::apply(float factor) {
    object().set_local_scale(glm::mix(route_.from_scale, end_scale, factor));
    const Vec3 point = glm::mix(route_.from_point, route_.to_point, factor);
    if (route_.space == Space::world) {
        object().set_position(point);
    } else {
        object().set_local_position(point);
    }
    turn(factor);
}

void TransScaling::turn(float) {
    if (!forced_camera_forward) return;
    if (!target_camera) target_camera = EtcUtil::GetEnableCamera(object().layer());
    if (target_camera) face_point(object(), target_camera->object().position());
}

TransScaling::Route TransScalingRot::plan_route() {
    rot_info.CalculateSpeed();
    return TransScaling::plan_route();
}

void TransScalingRot::turn(float) {
    if (!is_playing()) return;
    if (rot_info.forced_camera_forward) object().set_rotation({});
    object().rotate(axis::forward, rot_info.GetRot());
}

void TransScalingRotWorld::turn(float factor) {
    if (forced_camera_forward) return TransScaling::turn(factor);
    object().set_euler(glm::mix(start_eular, end_eular, factor));
}

TransScaling::Route TransScalingWorld::plan_route() {
    return {used_cur_scale ? object().local_scale() : start_scale, used_cur_pos ? object().position() : start_pos,
            end_pos, Space::world};
}

TransScaling::Route DeltaTransScaling::plan_route() {
    const Vec3 here = object().local_position();
    return {start_scale, here + start_pos, here + end_pos};
}

}  // namespace vorn
