/*
 * Runs a stick from one finger: a press sets the pivot, a move sets the offset from it, and a
 * release returns the state to NONE. `init` has to come first, since it builds the conversion from
 * pixels and the resting pivot. `VornPad::run` does one update and then places both pictures from
 * its result.
 */
#include "game/foundation/input/w_joy_pad.h"

#include "engine/render/camera.h"
#include "game/foundation/input/w_input.h"

namespace vorn {

REGISTER_COMPONENT(WJoyPad)
REGISTER_COMPONENT(VornPad)

void WJoyPad::init() {
    _space = PadSpace(ui_cam);
    _pivot = _position = object().local_position();
}

void WJoyPad::releasePad() {
    _state = ST::NONE;
    _uid = -1;
}

void WJoyPad::InputUpdate() {
    if (Input::touches().empty()) return releasePad();
    // The held finger is followed even outside the area; only a new one has to be inside it.
    const auto touch = _space.held_or_first_touch(_uid, [this](Vec2 point) { return is_in_area(point); });
    if (!touch) return;
    const Vec2 point = _space.from_screen(touch->position);
    switch (touch->phase) {
        case Touch::Phase::began: return pushed(point, touch->id);
        case Touch::Phase::moved: return input(point);
        case Touch::Phase::ended: return releasePad();
        default: return no_input();
    }
}

void WJoyPad::getInputMouse() {
    const Vec2 point = _space.from_screen(Input::mouse_position());
    if (Input::was_released(Key::mouse_left)) return releasePad();
    if (Input::was_pressed(Key::mouse_left)) {
        if (is_in_area(point)) pushed(point, WInput::MOUSE_INPUT_ID);
    } else if (Input::is_held(Key::mouse_left) && _state != ST::NONE) {
        _state = ST::DRAG;
        // With the mouse outside the area the stick keeps its last offset, and stays in DRAG.
        if (is_in_area(point)) input(point);
    }
}

void WJoyPad::pushed(Vec2 point, int finger) {
    _pivot = _position = fixed_pivot ? Vec2(object().local_position()) : point;
    _d = {};
    _state = ST::PUSH;
    _uid = finger;
}

void WJoyPad::input(Vec2 point) {
    _state = ST::DRAG;
    _position = point;
    _d = _position - _pivot;
}

bool WJoyPad::is_in_area(Vec2 point) const {
    return point.x >= rect_left && point.x < rect_right && point.y >= rect_bottom && point.y < rect_top;
}

void VornPad::run() {
    InputUpdate();
    const Vec2 home = object().local_position();
    // Pictures are placed relative to the pad: with home at (-3, -2) and the pivot at (-2, -2),
    // the base goes to (1, 0).
    move_pad_image(base_img, _pivot - home);
    move_pad_image(point_img, (act_state() == ST::NONE ? _pivot : _position) - home);
}

}  // namespace vorn
