/*
 * Answers camera, layer name and layer number by role, where a role is an index into the camera
 * list. The getters go through one lookup that first resolves the list, so they may be called
 * before anyone calls init.
 */
#include "game/foundation/platform/env_info.h"

#include "engine/render/camera.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(EnvInfo)

void EnvInfo::CameraInfo::Init() {
    if (layer_name.empty()) return;
    // A camera set beforehand wins over the search. Without a camera, or without a layer name, the
    // layer stays 0.
    if (!cam) cam = EtcUtil::GetEnableCamera(layer_name);
    if (cam) layer = layer_named(layer_name);
}

bool EnvInfo::CameraInfo::checkColliderEnable(Ref<Collider> collider, Vec2 screen_position) const {
    return screen_hit(cam, collider, screen_position).has_value();
}

Ref<EnvInfo> EnvInfo::Instance() { return scene_instance<EnvInfo>(); }

void EnvInfo::init() {
    // The flag is set on the first call, so entries added or changed later are not resolved.
    if (std::exchange(_init_done, true)) return;
    for (CameraInfo& camera : camera_infoes) camera.Init();
}

Ref<Camera> EnvInfo::GetCamera(int role) { return info(role).cam; }
std::string EnvInfo::GetLayerName(int role) { return info(role).layer_name; }
int EnvInfo::GetLayer(int role) { return info(role).layer; }

EnvInfo::CameraInfo EnvInfo::info(int role) {
    init();
    return has_index(camera_infoes, role) ? camera_infoes[role] : CameraInfo();
}

}  // namespace vorn
