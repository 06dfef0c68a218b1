#pragma once

#include "game/foundation/input/new_joy_pad.h"

namespace vorn {

/// The plain stick: it takes any finger in its area, has no radius, and no frame for the release.
class WJoyPad : public Component {
    COMPONENT(WJoyPad, Component)

    using ST = NewJoyPad::ST;

    Ref<Camera> ui_cam;
    bool fixed_pivot = false;
    float scale_dist = 1.f;                                                        // the offset that counts as 1
    float rect_left = -1.f, rect_top = 1.f, rect_right = 1.f, rect_bottom = -1.f;  // in pad coordinates
    float stop_tick = 0.f;
    FIELDS(ui_cam, fixed_pivot, scale_dist, rect_left, rect_top, rect_right, rect_bottom, stop_tick)

    ST act_state() const { return _state; }
    Vec2 d() const { return _d; }
    Vec2 n() const { return _d / scale_dist; }

    void init();
    void releasePad();
    void setPivot(Vec2 pivot) { _pivot = pivot; }
    void InputUpdate();
    virtual void getInputMouse();

protected:
    virtual void pushed(Vec2 point, int finger);
    virtual void input(Vec2 point);
    /// For a finger that rests.
    virtual void no_input() {}

    Vec2 _pivot;
    Vec2 _position;

private:
    bool is_in_area(Vec2 point) const;

    PadSpace _space;
    Vec2 _d;
    ST _state = ST::NONE;
    int _uid = -1;
};

/// The plain stick with its pictures. Its owner runs it.
class VornPad : public WJoyPad {
    COMPONENT(VornPad, WJoyPad)

    Ref<Object> base_img;
    Ref<Object> point_img;
    FIELDS(base_img, point_img)

    void run();

private:
    void on_start() override { init(); }
};

}  // namespace vorn
