/*
 * Keeps a list of the running cameras and carries points between world, viewport and screen. A
 * camera enters the list when enabled and leaves when disabled. Going out, a point passes through
 * view and clip space to the viewport and then to pixels; coming back, those steps are undone with
 * the same projection. The z stays the distance ahead throughout.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"

namespace engine {
namespace {

std::vector<Ref<Camera>> running;

}  // namespace

REGISTER_COMPONENT(Camera)

void Camera::on_enable() { running.push_back(this); }

void Camera::on_disable() {
    std::erase_if(running, [this](Ref<Camera> camera) { return !camera || camera.get() == this; });
}

std::vector<Ref<Camera>> Camera::all() {
    std::erase_if(running, [](Ref<Camera> camera) { return !camera; });
    std::vector<Ref<Camera>> cameras = running;
    // Sorts a copy, so `running` stays in order of enabling; that order decides between cameras of
    // equal `order`, as the strict comparison in `main` also has it.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->order; });
    return cameras;
}

Ref<Camera> Camera::main() {
    Ref<Camera> first;
    for (const Ref<Camera> camera : running) {
        if (camera && !camera->orthographic && (!first || camera->order < first->order)) first = camera;
    }
    return first;
}

Rect Camera::pixel_rect() const {
    const Vec2 screen = Screen::size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::aspect() const {
    const Rect rect = pixel_rect();
    // An empty viewport counts as square, since the field of view divides by this.
    return rect.width > 0.f && rect.height > 0.f ? rect.width / rect.height : 1.f;
}

// Compares half-widths at distance 1. With `field_of_view` 38, a minimum of 60 and an aspect of
// .5, tan 19° * .5 = .17 falls short of tan 30° = .58, so the angle becomes 2 * atan(.58 / .5),
// about 98 degrees.
float Camera::vertical_field_of_view() const {
    const float least_half_width = std::tan(std::min(min_horizontal_field_of_view, 170.f) * .5f * to_radians);
    const float half_height = std::tan(field_of_view * .5f * to_radians);
    if (half_height * aspect() >= least_half_width) return field_of_view;
    return 2.f * std::atan(least_half_width / aspect()) / to_radians;
}

Mat4 Camera::view_matrix() const {
    // The conjugate undoes the rotation only while the quaternion has unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection_matrix() const {
    if (custom_projection_) return *custom_projection_;
    if (!orthographic) return glm::perspective(vertical_field_of_view() * to_radians, aspect(), near_clip, far_clip);
    const float half_width = orthographic_size * aspect();
    return glm::ortho(-half_width, half_width, -orthographic_size, orthographic_size, near_clip, far_clip);
}

namespace {

Vec3 to_viewport(const Mat4& view, const Mat4& projection, Vec3 world_point) {
    const Vec4 in_view = view * Vec4(world_point, 1.f);
    const Vec4 clip = projection * in_view;
    // The z is taken before projection and is negative behind the camera, where x and y still get
    // values.
    return {clip.w == 0.f ? Vec2() : Vec2(clip) / clip.w * .5f + .5f, in_view.z};
}

Vec3 to_screen(const Rect& rect, Vec3 viewport_point) {
    return {rect.x + viewport_point.x * rect.width, rect.y + viewport_point.y * rect.height, viewport_point.z};
}

}  // namespace

Vec3 ScreenProjection::world_to_screen(Vec3 world_point) const {
    return to_screen(pixels, to_viewport(view, projection, world_point));
}

Vec3 Camera::world_to_viewport(Vec3 world_point) const {
    return to_viewport(view_matrix(), projection_matrix(), world_point);
}

Vec3 Camera::viewport_to_world(Vec3 viewport_point) const {
    // Every projection in use scales and shifts x and y separately, so each can be solved for alone.
    const Mat4 projection = projection_matrix();
    // With x and y at 0, this yields the w to multiply back and any sideways shift the projection
    // adds at this depth.
    const Vec4 on_axis = projection * Vec4(0.f, 0.f, viewport_point.z, 1.f);
    const Vec2 clip = (Vec2(viewport_point) * 2.f - 1.f) * on_axis.w;
    const Vec2 in_view = (clip - Vec2(on_axis)) / Vec2(projection[0].x, projection[1].y);
    return object().position() + object().rotation() * Vec3(in_view, viewport_point.z);
}

Vec3 Camera::world_to_screen(Vec3 world_point) const { return to_screen(pixel_rect(), world_to_viewport(world_point)); }

ScreenProjection Camera::screen_projection() const { return {view_matrix(), projection_matrix(), pixel_rect()}; }

Vec3 Camera::screen_to_world(Vec3 screen_point) const {
    const Rect rect = pixel_rect();
    const Vec2 size = glm::max(Vec2(rect.width, rect.height), 1e-6f);
    return viewport_to_world({(Vec2(screen_point) - Vec2(rect.x, rect.y)) / size, screen_point.z});
}

// Two points on one pixel, a unit of depth apart, give the direction; off a perspective's axis
// they lie more than 1 apart, hence the normalizing.
Ray Camera::screen_ray(Vec2 screen_point) const {
    const Vec3 origin = screen_to_world({screen_point, near_clip});
    return {origin, normalized(screen_to_world({screen_point, near_clip + 1.f}) - origin)};
}

}  // namespace engine
