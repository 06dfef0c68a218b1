#pragma once

#include "engine/input/input.h"
#include "game/foundation/input/pad_space.h"

namespace vorn {

/// A floating stick. It claims a finger that comes down within its radius, and follows it while it stays in its area.
class NewJoyPad : public Component {
    COMPONENT(NewJoyPad, Component)

    ENUM(ST, NONE, PUSH, DRAG, POP);

    float min_radius_from_center_pivot = -1.f;
    float radius_from_center_pivot = 1.f;
    bool fixed_pivot = false;                                  // else the centre jumps to the finger,
    float fixed_pivot_radius = 1.f;                            // at most this far from its home
    float left = -1.f, right = 1.f, top = 1.f, bottom = -1.f;  // the area, in fractions of the half screen
    FIELDS(min_radius_from_center_pivot, radius_from_center_pivot, fixed_pivot, fixed_pivot_radius, left, right, top,
           bottom)

    ST act_state() const { return _state; }
    /// From the centre to the finger, no longer than the radius.
    Vec2 dir() const { return _dir; }
    bool is_valid_min() const { return _is_valid_min; }

    virtual void init(Ref<Camera> ui_camera);
    /// The centre stays where it is.
    virtual void releasePad();

    /// The frame's update: a lifted finger shows as POP for one frame.
    void InputUpdateWithPoped(int excluded_finger = -1) { getInputTouchWithPoped(excluded_finger); }
    void getInputTouchWithPoped(int excluded_finger = -1);
    /// The update without POP, which claims a finger anywhere in the area and follows it everywhere.
    void InputUpdate() { getInputTouch(); }
    void getInputTouch();
    /// The same two for the mouse, as finger 0.
    void getInputMouse();
    void getInputMouseWithPoped(int excluded_finger = -1);

    bool IsValidRadius(Vec2 point) const;
    bool IsValidPushed(Vec2 point) const;
    void processValidInput(const Touch& touch, Vec2 point);
    void pushed(Vec2 point, float limit_range, int finger);
    void pushed(Vec2 point, int finger);
    void pushed(Vec2 point) { pushed(point, _uid); }
    void input(Vec2 point, float limit_range = std::numeric_limits<float>::infinity());
    void poped() { _state = ST::POP; }

protected:
    Vec2 _org_pivot;
    Vec2 _center_pivot;
    Vec2 _position;

private:
    void begin_at(Vec2 point, int finger);
    bool is_held() const { return _state == ST::PUSH || _state == ST::DRAG; }

    PadSpace _space;
    Vec2 _area_min{-1.f}, _area_max{1.f};
    Vec2 _dir;
    bool _is_valid_min = false;
    ST _state = ST::NONE;
    int _uid = -1;
};

}  // namespace vorn
