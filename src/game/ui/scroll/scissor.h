#pragma once

#include "game/prelude.h"

namespace vorn {

/// Clips a camera to a rectangle of the screen, and leaves what it draws in place.
class Scissor : public Component {
    COMPONENT(Scissor, Component)

    Rect scissorRect{0.f, 0.f, 1.f, 1.f};
    Rect viewRect{0.f, 0.f, 1.f, 1.f};
    Ref<Camera> scissor_cam;
    FIELDS(scissorRect, viewRect, scissor_cam)

    static void SetScissorRect(Ref<Camera> camera, Rect clip, Rect view);
    bool IsInScissorTest(Vec2 screen_position) const;

private:
    void on_create() override;
};

/// A page's clip rectangle and scroll limits, as distances from the edges of the scroll camera's view.
class ScissorScrollSetting : public Component {
    COMPONENT(ScissorScrollSetting, Component)

    Ref<Camera> scroll_view_cam;
    float scissor_left = 1.f;
    float scissor_right = .4f;
    float scissor_bottom = 2.25f;
    float scissor_height = .4f;  // a fraction of the screen
    float scroll_view_left_dist = 2.8f;
    float scroll_view_right_dist = 1.9f;
    float scroll_view_bottom_dist = 2.8f;
    float scroll_view_top_dist = 1.9f;
    FIELDS(scroll_view_cam, scissor_left, scissor_right, scissor_bottom, scissor_height, scroll_view_left_dist,
           scroll_view_right_dist, scroll_view_bottom_dist, scroll_view_top_dist)

    /// Only the first call counts, so a page with a clip of its own needs a camera of its own.
    void SetSissorScrollView();

    /// From the camera's centre, once the clip is set up.
    float GetLimitLeft_scroll_view() const { return scroll_view_left_dist - _half_width; }
    float GetLimitRight_scroll_view() const { return _half_width - scroll_view_right_dist; }
    float GetLimitBottom_scroll_view() const { return scroll_view_bottom_dist - _half_height; }
    float GetLimitTop_scroll_view() const { return _half_height - scroll_view_top_dist; }

private:
    Ref<Scissor> _scissor;
    float _half_width = 0.f;
    float _half_height = 0.f;
};

}  // namespace vorn
