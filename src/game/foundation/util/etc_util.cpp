/*
 * Gathers stateless helpers for cameras, screen scaling, object trees and picking. The camera
 * searches return an empty reference when nothing matches, and most other helpers expect valid
 * references. Screen points become rays for ground_seen_at and screen_hit, while the tree helpers
 * walk children directly or by recursion.
 */
#include "game/foundation/util/etc_util.h"

#include "engine/loop.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/foundation/util/array_util.h"

namespace vorn {

namespace {

std::optional<Vec3> ground_seen_at(Ref<Camera> camera, Vec2 screen_position) {
    const Ray ray = camera->screen_ray(screen_position);
    // The ground is seen from above only.
    if (ray.origin.y <= 0.f || ray.direction.y >= 0.f) return std::nullopt;
    // The ground is the plane y = 0: from height 10 with a direction y of -.5, the ray meets it at
    // 20. The test above also keeps the divisor from being zero.
    return ray.point_at(-ray.origin.y / ray.direction.y);
}

std::string name_without_clone_mark(Ref<Object> object) {
    const std::string& name = object->name();
    // Without the mark, find gives npos and the whole name is kept.
    return name.substr(0, name.find("(Clone)"));
}

}  // namespace

Ref<Camera> EtcUtil::GetEnableCamera(int layer) {
    return first_where(Camera::all(), [&](Ref<Camera> camera) { return camera->layers.contains(layer); });
}

Ref<Camera> EtcUtil::GetEnableCamera(std::string_view layer_name) { return GetEnableCamera(layer_named(layer_name)); }

Ref<Camera> EtcUtil::SearchCamera(std::string_view camera_name) {
    return first_where(Camera::all(), [&](Ref<Camera> camera) { return camera->object().name() == camera_name; });
}

Vec3 EtcUtil::ConvertWorldPointByCamera(Vec3 world_point, Ref<Camera> org_camera, Ref<Camera> target_camera,
                                        std::optional<float> screen_depth) {
    Vec3 screen_point = org_camera->world_to_screen(world_point);
    // z carries the depth at which the target camera places the point; without a given depth, the
    // first camera's is used.
    screen_point.z = screen_depth.value_or(screen_point.z);
    return target_camera->screen_to_world(screen_point);
}

bool EtcUtil::IsInScissorTest(Ref<Camera> camera, Vec2 screen_position) {
    if (!camera) return true;
    // The viewport is in fractions of the screen, so pixels are converted first: (480, 270) on
    // 1920 by 1080 is (.25, .25). Points on the edge count as inside.
    const Vec2 at = screen_position / Screen::size();
    const Rect view = camera->viewport;
    return at.x >= view.x && at.x <= view.x + view.width && at.y >= view.y && at.y <= view.y + view.height;
}

Vec2 EtcUtil::GetOrthoCameraSize(Ref<Camera> camera) { return 2.f * GetOrthoCameraHalfSize(camera); }

Vec2 EtcUtil::GetOrthoCameraHalfSize(Ref<Camera> camera) {
    // orthographic_size is half the height: 5 at aspect 2 gives (10, 5), and a full size of (20,
    // 10).
    return {camera->orthographic_size * camera->aspect(), camera->orthographic_size};
}

float EtcUtil::GetRange_forOutofScreen(Ref<Camera> camera) {
    const auto corner = ground_seen_at(camera, {});
    const auto middle = ground_seen_at(camera, Screen::size() / 2.f);
    // Both rays must reach the ground; -1 cannot be mistaken for a distance.
    return corner && middle ? glm::distance(*corner, *middle) : -1.f;
}

float EtcUtil::getNewScale_UI(float standard_ratio_w, float standard_ratio_h, float standard_scale) {
    // Scales by the screen's aspect against the standard one: 2400 by 1080 against 16 to 9 at
    // scale 1 gives 1.25.
    return Screen::size().x / Screen::size().y * standard_scale / (standard_ratio_w / standard_ratio_h) *
           TallScreenGrowth();
}

float EtcUtil::TallScreenGrowth() {
    const float aspect = Screen::size().x / Screen::size().y;
    // Softens the shrinking on upright screens: aspect .5 gives about 1.34, so the scale above
    // falls to about .67 of its value at aspect 1, not to .5. At aspect 1 both branches meet.
    return aspect < 1.f ? std::pow(aspect, -.42f) : 1.f;
}

int EtcUtil::GetChildActiveCount(Ref<Object> parent) {
    // Counts direct children by their own flag, whether or not the parent is active.
    return static_cast<int>(
        std::ranges::count_if(parent->children(), [](auto child) { return child->is_active_self(); }));
}

void EtcUtil::ChangeLayersRecursively(Ref<Object> root, int layer) {
    // Layer 0 is ignored along with negative numbers.
    if (layer > 0) root->set_layer_recursively(layer);
}

void EtcUtil::ChangeLayersRecursively(Ref<Object> root, std::string_view layer_name) {
    ChangeLayersRecursively(root, layer_named(layer_name));
}

void EtcUtil::DestroyChildren(Ref<Object> parent) {
    if (!parent) return;
    for (const Ref<Object> child : parent->children()) {
        child->set_parent(nullptr);
        destroy(child);
    }
}

bool EtcUtil::CompareObjectToTemplate(Ref<Object> copy, Ref<Object> source) {
    const std::string name = name_without_clone_mark(copy);
    // Also drops a number in brackets: "Foe (2)(Clone)" becomes "Foe". The search starts at 1 so
    // that a name beginning with a bracket is not cut to nothing.
    return trim(std::string_view(name).substr(0, name.find('(', 1))) == source->name();
}

bool EtcUtil::CompareObjectToCopy(Ref<Object> one, Ref<Object> other) {
    // Only the clone mark is cut here, so "Foe (1)" and "Foe (2)" differ.
    return name_without_clone_mark(one) == name_without_clone_mark(other);
}

Ref<Object> EtcUtil::FindChild(std::string_view child_name, Ref<Object> parent) {
    for (const Ref<Object> child : parent->children()) {
        // An inactive child hides its whole subtree. The search goes depth first, so a match deep
        // under an earlier child wins over a later direct child.
        if (!child->is_active_self()) continue;
        if (child->name() == child_name) return child;
        if (const Ref<Object> found = FindChild(child_name, child)) return found;
    }
    return nullptr;
}

std::map<int, Ref<Object>> EtcUtil::CreateMapIDtoGO(Ref<Object> parent) {
    std::map<int, Ref<Object>> descendants;
    for (const Ref<Object> child : parent->children()) {
        descendants[GetInstanceID(child)] = child;
        // Adds the deeper levels, inactive objects included; `parent` itself gets no entry.
        descendants.merge(CreateMapIDtoGO(child));
    }
    return descendants;
}

std::optional<Bounds> EtcUtil::GetBigBounds(Ref<Object> root) {
    const auto renderers = root->get_all_in_children<Renderer>();
    if (renderers.size() < 2) return std::nullopt;
    // Starts from a real box, as a default one could draw the origin into the result. A lone
    // renderer gives nothing.
    Bounds bounds = renderers.front()->bounds();
    for (const Ref<Renderer> renderer : renderers) bounds = bounds.merged(renderer->bounds());
    return bounds;
}

void EtcUtil::GamePauseNow() { set_time_paused(true); }
void EtcUtil::GameResumeNow() { set_time_paused(false); }

std::optional<Vec3> screen_hit(Ref<Camera> camera, Ref<Collider> collider, Vec2 screen_position) {
    if (!camera || !collider) return std::nullopt;
    // Tests this collider alone, so other objects in front of it do not block the ray.
    const auto hit = collider->raycast(camera->screen_ray(screen_position), ray_length(camera));
    return hit ? std::optional(hit->point) : std::nullopt;
}

// Along the view axis, a ray of this length from the near plane ends on the far one: .3 and 100
// give 99.7.
float ray_length(Ref<Camera> camera) { return camera->far_clip - camera->near_clip; }

}  // namespace vorn
