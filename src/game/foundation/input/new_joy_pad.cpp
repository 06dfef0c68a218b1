/*
 * Turns a finger or the mouse into a stick direction. Each update finds the pointer, converts its
 * position into the pad's space, and passes it to begin_at, input, poped or releasePad, which set
 * the state, the centre and the direction. The updates with POP claim a pointer within the radius
 * of the current centre, the others anywhere in the area. init must run first, as it sets up that
 * space and the area's limits.
 */
#include "game/foundation/input/new_joy_pad.h"

#include "game/foundation/input/w_input.h"
#include "game/foundation/util/math_util.h"

namespace vorn {

REGISTER_COMPONENT(NewJoyPad)

namespace {

// Keeps the direction and shortens the distance: around (0, 0) with radius 1, the point (3, 4)
// becomes (0.6, 0.8).
Vec2 pulled_within(Vec2 point, Vec2 center, float radius) {
    return glm::distance(point, center) > radius ? center + normalized(point - center) * radius : point;
}

}  // namespace

void NewJoyPad::init(Ref<Camera> ui_camera) {
    _space = PadSpace(ui_camera);
    _org_pivot = _center_pivot = _position = object().local_position();
    _area_min = _space.from_fraction({left, bottom});
    _area_max = _space.from_fraction({right, top});
}

void NewJoyPad::releasePad() {
    _state = ST::NONE;
    _uid = -1;
    _dir = {};
    _is_valid_min = false;
}

void NewJoyPad::getInputTouchWithPoped(int excluded_finger) {
    if (const auto held = find_touch(_uid)) {
        const Vec2 point = _space.from_screen(held->position);
        // Leaving the area lets go at once, without a POP.
        return IsValidPushed(point) ? processValidInput(*held, point) : releasePad();
    }
    // The last stroke is over, even if another finger rests within the radius.
    if (_uid >= 0 || _state == ST::POP) NewJoyPad::releasePad();
    for (const Touch& touch : Input::touches()) {
        const Vec2 point = _space.from_screen(touch.position);
        if (touch.id != excluded_finger && IsValidRadius(point)) return processValidInput(touch, point);
    }
    releasePad();
}

void NewJoyPad::getInputTouch() {
    if (Input::touches().empty()) return releasePad();
    const auto touch = _space.held_or_first_touch(_uid, [this](Vec2 point) { return IsValidPushed(point); });
    if (!touch) return;
    // This path goes straight to NONE when the finger lifts.
    if (touch->phase == Touch::Phase::ended) return releasePad();
    processValidInput(*touch, _space.from_screen(touch->position));
}

void NewJoyPad::getInputMouse() {
    const Vec2 point = _space.from_screen(Input::mouse_position());
    // Tested before the area, so that lifting the button outside also lets go.
    if (Input::was_released(Key::mouse_left)) return releasePad();
    if (!IsValidPushed(point)) return;
    if (Input::was_pressed(Key::mouse_left)) return begin_at(point, WInput::MOUSE_INPUT_ID);
    // is_held keeps a press that began outside the area from steering once it slides in.
    if (Input::is_held(Key::mouse_left) && is_held()) input(point, radius_from_center_pivot);
}

void NewJoyPad::getInputMouseWithPoped(int excluded_finger) {
    const Vec2 point = _space.from_screen(Input::mouse_position());
    if (excluded_finger == WInput::MOUSE_INPUT_ID) return releasePad();
    if (Input::was_pressed(Key::mouse_left)) {
        return IsValidRadius(point) ? begin_at(point, WInput::MOUSE_INPUT_ID) : releasePad();
    }
    // Also ends a POP: is_held is false in that state, so the next frame without a new press falls
    // back to NONE.
    if (!is_held() || !IsValidPushed(point)) return releasePad();
    if (Input::was_released(Key::mouse_left)) return poped();
    Input::is_held(Key::mouse_left) ? input(point, radius_from_center_pivot) : releasePad();
}

bool NewJoyPad::IsValidRadius(Vec2 point) const {
    return MathUtil::getDistance(_center_pivot.x, _center_pivot.y, point.x, point.y) <= radius_from_center_pivot;
}

bool NewJoyPad::IsValidPushed(Vec2 point) const {
    return point.x > _area_min.x && point.x < _area_max.x && point.y > _area_min.y && point.y < _area_max.y;
}

// A resting finger is in none of these phases, so the last direction stays in force.
void NewJoyPad::processValidInput(const Touch& touch, Vec2 point) {
    if (touch.phase == Touch::Phase::began) begin_at(point, touch.id);
    if (touch.phase == Touch::Phase::moved) input(point, radius_from_center_pivot);
    if (touch.phase == Touch::Phase::ended) poped();
}

void NewJoyPad::begin_at(Vec2 point, int finger) {
    // A floating centre lands on the finger, but no further from home than fixed_pivot_radius:
    // with 1, a touch 3 away puts it 1 away on the same line.
    fixed_pivot ? pushed(_org_pivot, finger) : pushed(point, fixed_pivot_radius, finger);
}

void NewJoyPad::pushed(Vec2 point, float limit_range, int finger) {
    pushed(pulled_within(point, _org_pivot, limit_range), finger);
}

void NewJoyPad::pushed(Vec2 point, int finger) {
    _state = ST::PUSH;
    _uid = finger;
    _center_pivot = _position = point;
    // The stick reads zero until the first drag, even if the centre was pulled away from the
    // finger.
    _dir = {};
    _is_valid_min = false;
}

void NewJoyPad::input(Vec2 point, float limit_range) {
    const float distance = glm::distance(point, _center_pivot);
    _state = ST::DRAG;
    // Tells whether the finger is far enough out to count. With a minimum of 0.2 and a limit of 1,
    // a distance of 0.1 does not, while 3 does and gives a direction of length 1. The default
    // minimum of -1 accepts any distance.
    _is_valid_min = distance > limit_range || distance >= min_radius_from_center_pivot;
    _position = pulled_within(point, _center_pivot, limit_range);
    _dir = _position - _center_pivot;
}

}  // namespace vorn
