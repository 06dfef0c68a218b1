#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {

/// How a camera, as it stands at one moment, turns world points into screen points: the figures of
/// `Camera::world_to_screen`, with its matrices built once for any number of points.
struct ScreenProjection {
    Mat4 view;
    Mat4 projection;
    Rect pixels;

    Vec3 world_to_screen(Vec3 world_point) const;
};

/// Looks along its object's forward. Screen points are pixels from the lower left, viewport points run from 0 to 1,
/// and the z of both is the distance ahead of the camera. All conversions honour the viewport and a custom projection.
class Camera : public Component {
    COMPONENT(Camera, Component)

    bool orthographic = false;
    float orthographic_size = 5.f;  // half the height
    float field_of_view = 38.f;     // vertical, in degrees
    /// Above 0: a window too narrow to see this many degrees across at `field_of_view` sees more upward and downward
    /// instead, so that a tall window still shows the fight to each side. Wide windows are left as they are.
    float min_horizontal_field_of_view = 0.f;
    float near_clip = .1f;
    float far_clip = 100.f;
    LayerMask layers;
    int order = 0;                      // lower is drawn first
    Rect viewport{0.f, 0.f, 1.f, 1.f};  // as fractions of the screen
    std::optional<Color> clear_color;   // none: draws over the cameras before it
    FIELDS(orthographic, orthographic_size, field_of_view, min_horizontal_field_of_view, near_clip, far_clip, layers,
           order, viewport, clear_color)

    /// Called at the end of every frame while the camera runs, whether or not the frame is drawn.
    Callback<void()> before_render;

    /// The running perspective camera that is drawn first.
    static Ref<Camera> main();
    /// The running cameras, in drawing order.
    static std::vector<Ref<Camera>> all();

    Rect pixel_rect() const;
    float aspect() const;  // of the viewport
    /// The vertical angle drawn, in degrees: `field_of_view`, or more on a narrow window.
    float vertical_field_of_view() const;

    /// World to view space, where +z is ahead.
    Mat4 view_matrix() const;
    /// View to clip space.
    Mat4 projection_matrix() const;
    void set_projection_matrix(const Mat4& projection) { custom_projection_ = projection; }
    void reset_projection_matrix() { custom_projection_.reset(); }

    Vec3 world_to_screen(Vec3 world_point) const;
    /// For many points while the camera and the screen stay as they are.
    ScreenProjection screen_projection() const;
    Vec3 screen_to_world(Vec3 screen_point) const;
    Vec3 world_to_viewport(Vec3 world_point) const;
    Vec3 viewport_to_world(Vec3 viewport_point) const;
    /// From the near plane, of unit length.
    Ray screen_ray(Vec2 screen_point) const;

private:
    void on_enable() override;
    void on_disable() override;

    std::optional<Mat4> custom_projection_;
};

}  // namespace engine
