#pragma once

#include "game/prelude.h"

namespace vorn {

/// From the screen and the world to the units of the UI camera.
struct ScreenCoord {
    static void setInfo(Ref<Camera> ui_camera, Ref<Camera> world_camera);

    static float screenXToUiCam(float screen_x) { return screenToUiCam(screen_x, 0.f).x; }
    static float screenYToUiCam(float screen_y) { return screenToUiCam(0.f, screen_y).y; }
    static Vec2 screenToUiCam(float screen_x, float screen_y);
    static Vec3 camToScreen(Vec3 world_point);
    static Vec2 camToUiCam(Vec3 world_point);

private:
    static inline Ref<Camera> _cam;
    static inline Vec2 _cam_half_size{1.f};
};

}  // namespace vorn
