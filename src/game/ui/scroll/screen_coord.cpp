/*
 * Converts screen and world points to the UI camera's units. setInfo fills the static state that
 * the other calls read, so it has to run first.
 */
#include "game/ui/scroll/screen_coord.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

void ScreenCoord::setInfo(Ref<Camera> ui_camera, Ref<Camera> world_camera) {
    _cam = world_camera;
    _cam_half_size = EtcUtil::GetOrthoCameraHalfSize(ui_camera);
}

Vec2 ScreenCoord::screenToUiCam(float screen_x, float screen_y) {
    const Vec2 half_screen = Screen::size() / 2.f;
    // The middle of the screen gives 0: x 600 of 800 with a half width of 4 gives 4 * 200 / 400 =
    // 2.
    return _cam_half_size * (Vec2(screen_x, screen_y) - half_screen) / half_screen;
}

Vec3 ScreenCoord::camToScreen(Vec3 world_point) { return _cam->world_to_screen(world_point); }

Vec2 ScreenCoord::camToUiCam(Vec3 world_point) {
    const Vec3 on_screen = camToScreen(world_point);
    return screenToUiCam(on_screen.x, on_screen.y);
}

}  // namespace vorn
