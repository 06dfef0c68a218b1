/*
 * Shrinks a camera's viewport to a part of the screen and enlarges its projection to match, so
 * that the picture is cut and not squeezed. ScissorScrollSetting works out the rectangle from
 * distances in view units and stores it in a Scissor found under the scroll camera. Scissor
 * applies its rectangles again before a render, through the hook of the camera on its own object.
 */
#include "game/ui/scroll/scissor.h"

#include "engine/render/camera.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

REGISTER_COMPONENT(Scissor)
REGISTER_COMPONENT(ScissorScrollSetting)

namespace {

constexpr Rect whole_screen{0.f, 0.f, 1.f, 1.f};

// A rectangle from -.2 with a width of .5 becomes one from 0 with .3. One that lies wholly outside
// gets a negative size, which SetScissorRect() turns away.
Rect within_screen(Rect rect) {
    const Vec2 low = glm::max(Vec2(rect.x, rect.y), 0.f);
    const Vec2 high = glm::min(Vec2(rect.x + rect.width, rect.y + rect.height), 1.f);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void Scissor::on_create() {
    const Ref<Camera> camera = object().get<Camera>();
    if (camera) camera->before_render = {this, [this] { SetScissorRect(scissor_cam, scissorRect, viewRect); }};
}

void Scissor::SetScissorRect(Ref<Camera> camera, Rect clip, Rect view) {
    clip = within_screen(clip);
    if (!camera || clip.width <= 0.f || clip.height <= 0.f) return;
    // Starts from the whole screen and a fresh projection, since this runs again and again and the
    // zoom would otherwise pile up.
    camera->viewport = whole_screen;
    camera->reset_projection_matrix();

    Mat4 zoom_into_clip(1.f);
    // Maps the clip's edges to -1 and 1. A clip from x .5 with a width of .5 gets a scale of 2 and
    // a shift of -1, so the screen's middle, at 0, moves to the left edge.
    zoom_into_clip[0][0] = 1.f / clip.width;
    zoom_into_clip[1][1] = 1.f / clip.height;
    zoom_into_clip[3][0] = (1.f - 2.f * clip.x) / clip.width - 1.f;
    zoom_into_clip[3][1] = (1.f - 2.f * clip.y) / clip.height - 1.f;
    camera->set_projection_matrix(zoom_into_clip * camera->projection_matrix());
    camera->viewport = view;
}

bool Scissor::IsInScissorTest(Vec2 screen_position) const {
    return EtcUtil::IsInScissorTest(scissor_cam, screen_position);
}

void ScissorScrollSetting::SetSissorScrollView() {
    if (_scissor) return;
    _scissor = scroll_view_cam->object().get_in_children<Scissor>(Search::include_inactive);
    // Another page may have clipped the camera already, which changes its aspect.
    scroll_view_cam->viewport = whole_screen;
    const Vec2 half_size = EtcUtil::GetOrthoCameraHalfSize(scroll_view_cam);
    _half_width = half_size.x;
    _half_height = half_size.y;

    // Turns view units into fractions of the screen. With a half width of 5, a left distance of 1
    // gives .1 and a right one of .4 gives .04, which leaves a width of .86.
    const float left = scissor_left / (2.f * _half_width);
    const Rect clip{left, scissor_bottom / (2.f * _half_height), 1.f - left - scissor_right / (2.f * _half_width),
                    scissor_height};
    // Both rectangles have to be equal for the picture to stay in place.
    _scissor->scissorRect = _scissor->viewRect = clip;
    Scissor::SetScissorRect(scroll_view_cam, clip, clip);
}

}  // namespace vorn
