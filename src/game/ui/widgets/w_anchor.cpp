/*
 * Turns distances from the view's edges into a world position, working relative to the camera and
 * adding the camera's position last.
 */
#include "game/ui/widgets/w_anchor.h"

#include "engine/render/camera.h"

namespace vorn {

REGISTER_COMPONENT(WAnchor)

void WAnchor::setAnchorCoord() {
    _coord.z = object().position().z;
    if (!cam) return Log::error("[NEED] Camera setting! <{}>", object().name());
    size_half_h = cam->orthographic_size;
    size_half_w = size_half_h * cam->aspect();
    setLeft();
    setRight();
    setTop();
    setBottom();
    _coord += Vec3(Vec2(cam->object().position()), 0.f);
    object().set_position(_coord);
}

// Uses the half width of the last setAnchorCoord(): with 8 and left_dist 1, x becomes -7 relative
// to the camera.
void WAnchor::setLeft() {
    if (left) _coord.x = left_dist - size_half_w;
}

void WAnchor::setRight() {
    if (right) _coord.x = size_half_w - right_dist;
}

void WAnchor::setTop() {
    if (top) _coord.y = size_half_h - top_dist;
}

void WAnchor::setBottom() {
    if (bottom) _coord.y = bottom_dist - size_half_h;
}

}  // namespace vorn
