/*
 * Puts the main camera either on the player's fps_cam in first person or at a fixed world offset
 * from the player in the quarter view. cameraSetting must run first, since it fetches the camera
 * the other methods use and resets the shake. In the quarter view the position is worked out only
 * when runCam_TypeQuater runs, so it has to be called again as the player moves; the first-person
 * camera follows through its parent.
 */
#include "engine/render/camera.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/hub/game_control.h"
#include "game/foundation/platform/env_info.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

namespace {

constexpr Vec3 quarter_view_angles{44.f, -46.f, -3.f};
constexpr Vec3 quarter_view_offset{2.385f, 3.51f, -2.278f};
constexpr Vec3 shake_weights{1.f, 0.f, 1.5f};

constexpr Vec3 first_person_offset{0.f, -.03f, .09f};
constexpr Vec3 first_person_angles{5.743f, 0.f, 0.f};
constexpr float first_person_field_of_view = 81.f;

}  // namespace

void VornRunner::cameraSetting() {
    _camera = EnvInfo::Instance()->GetCamera(EnvInfo::MAIN);
    _cam_vib.init();
    if (cam_type == CAM_TYPE::FPS) {
        camSet_TypeFPS();
    } else {
        camSet_TypeQuater();
    }
}

void VornRunner::camSet_TypeFPS() {
    Object& mount = _camera->object();
    // The parent is set first, so that the local offset and angles below are measured from
    // fps_cam.
    mount.set_parent(player_inst->fps_cam);
    mount.set_local_position(first_person_offset);
    mount.set_local_euler(first_person_angles);
    _camera->orthographic = false;
    _camera->field_of_view = first_person_field_of_view;
}

void VornRunner::camSet_TypeQuater() {
    _camera->object().set_local_euler(quarter_view_angles);
    _cam_pos = quarter_view_offset;
    runCam_TypeQuater();
}

void VornRunner::runCam_TypeQuater() {
    _cam_vib.run(GameControl::frame_tick);
    // The shake weights drop the vertical part and stretch z: a shake of (.2, .2, .2) moves the
    // camera by (.2, 0, .3).
    _camera->object().set_position(player_position() + _cam_pos + _cam_vib.apply_vec * shake_weights);
}

void VornRunner::detachCamera() {
    // The player outlives the scene and is copied at death; neither may take the camera along.
    if (cam_type == CAM_TYPE::FPS) _camera->object().set_parent(nullptr);
}

void VornRunner::shotCamVib(float strength, float seconds, int count) {
    _cam_vib.setVib(strength, seconds, count, false);
}

}  // namespace vorn
