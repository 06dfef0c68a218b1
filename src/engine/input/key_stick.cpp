/*
 * Presses on-screen sticks by making fingers for them out of keys or the mouse. Input calls
 * `press_all` once a frame, after the keys have advanced; it picks a direction for each running
 * stick and passes it to `hold`, which queues the finger events that Input shows in that same
 * frame. Whether the mouse belongs to the sticks is decided when it is pressed and kept until the
 * next press. A stick that is disabled lifts its own finger.
 */
#include "engine/input/key_stick.h"

#include "engine/input/input.h"
#include "engine/input/pointing.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/running_set.h"

namespace engine {

REGISTER_COMPONENT(KeyStick)

namespace {

constexpr int first_stick_finger = 11;  // after the touch screen's and the mouse's
constexpr float aim_height = .25f;      // above the origin's feet: the pointer is put on bodies, not on the floor

RunningSet<KeyStick> sticks;
std::function<bool()> is_suspended;
// Stays set after the release, so that Input also ignores the release of a press that a stick
// took.
bool mouse_on_stick = false;

// Any running collider seen by an orthographic camera counts as a button, whatever it does when
// pressed.
bool is_on_button(Vec2 pixel) {
    for (const Ref<Camera> camera : Camera::all()) {
        if (!camera->orthographic) continue;
        const Ray ray = camera->screen_ray(pixel);
        for (const Ref<Collider> collider : Physics::colliders()) {
            if (camera->layers.contains(collider->object().layer()) && collider->raycast(ray, camera->far_clip)) {
                return true;
            }
        }
    }
    return false;
}

// Depth first, an object before its children. An inactive object hides everything below it.
Ref<Object> find_tagged(const std::vector<Ref<Object>>& objects, const std::string& tag) {
    for (const Ref<Object> object : objects) {
        if (!object->is_active()) continue;
        if (object->tag() == tag) return object;
        if (const Ref<Object> below = find_tagged(object->children(), tag)) return below;
    }
    return nullptr;
}

}  // namespace

void KeyStick::suspend_while(std::function<bool()> condition) { is_suspended = std::move(condition); }

bool KeyStick::press_all(bool is_mouse_new, bool is_mouse_held) {
    const bool suspended = is_suspended && is_suspended();
    const auto takes_mouse = [](Ref<KeyStick> stick) { return !stick->mouse_origin_tag.empty(); };
    if (is_mouse_new) {
        // The ray tests come last, so they run only if some stick would take the mouse.
        mouse_on_stick =
            !suspended && std::ranges::any_of(sticks.all(), takes_mouse) && !is_on_button(Input::mouse_position());
    }
    for (const Ref<KeyStick> stick : sticks.all()) {
        const bool follows_mouse = mouse_on_stick && is_mouse_held && takes_mouse(stick);
        stick->hold(suspended ? Vec2(0.f) : follows_mouse ? stick->mouse_direction() : stick->key_direction());
    }
    return mouse_on_stick;
}

void KeyStick::on_enable() { sticks.add(this); }

void KeyStick::on_disable() {
    // Must come before the removal: `press_all` no longer reaches this stick afterwards, and its
    // finger would stay down.
    hold(Vec2(0.f));
    sticks.remove(this);
}

Vec2 KeyStick::key_direction() const {
    // Gives -1, 0 or 1; opposite keys held together cancel out. The result is normalized so that a
    // diagonal pushes no harder than a single key.
    const auto between = [](Key less, Key more) { return int{Input::is_held(more)} - int{Input::is_held(less)}; };
    return normalized(keys == Keys::wasd ? Vec2(between(Key::a, Key::d), between(Key::s, Key::w))
                                         : Vec2(between(Key::left, Key::right), between(Key::down, Key::up)));
}

Vec2 KeyStick::mouse_direction() {
    // The origin is remembered, and searched for again once it is gone or inactive.
    if (!mouse_origin_ || !mouse_origin_->is_active()) mouse_origin_ = find_tagged(Scene::roots(), mouse_origin_tag);
    const Ref<Camera> camera = Camera::main();
    if (!mouse_origin_ || !camera) return Vec2(0.f);

    // Measured on the ground, not on the screen: the tilted view squeezes the way ahead.
    const Vec3 origin = mouse_origin_->position() + axis::up * aim_height;
    const Ray ray = camera->screen_ray(Input::mouse_position());
    // Distance along the ray to the level plane through the origin: from height 10 to .25 with a
    // slope of -.65 it is 15.
    const float distance = (origin.y - ray.origin.y) / ray.direction.y;
    // A ray that is level or points away from the plane gives a negative, infinite or undefined
    // distance. The ray's own direction then serves.
    const Vec3 toward = distance > 0.f && std::isfinite(distance) ? ray.point_at(distance) - origin : ray.direction;
    const Vec3 ahead = normalized(flattened(camera->object().forward()));
    return normalized(Vec2(glm::dot(toward, glm::cross(axis::up, ahead)), glm::dot(toward, ahead)));
}

void KeyStick::hold(Vec2 direction) {
    // The id depends on `keys` alone, so sticks that run together need different `keys`, and
    // `keys` must not change while the finger is down.
    const int finger = first_stick_finger + to_int(keys);
    const Ref<Camera> camera = camera_showing(object());
    if (direction == Vec2(0.f) || !camera) {
        if (pressed_at_) Input::finger_up(finger);
        pressed_at_.reset();
        return;
    }
    const Vec2 centre = camera->world_to_screen(object().position());
    if (!pressed_at_) {
        // The finger first lands on the centre and is pushed out from the next frame on. Moves are
        // measured from this spot even if the object drifts.
        pressed_at_ = centre;
        return Input::finger_down(finger, centre);
    }
    // Converts `reach` to pixels by projecting a second point that far above the centre.
    const float pixels = glm::distance(Vec2(camera->world_to_screen(object().position() + axis::up * reach)), centre);
    Input::finger_move(finger, *pressed_at_ + direction * pixels);
}

}  // namespace engine
