#pragma once

#include "game/foundation/input/new_joy_pad.h"

namespace vorn {

class WAnchor;

/// One of the stage's two sticks, with its pictures.
class VornNewPad : public NewJoyPad {
    COMPONENT(VornNewPad, NewJoyPad)

    Ref<WAnchor> anchor;
    Ref<Object> base_img;
    Ref<Object> point_img;
    float tab_scale = 1.f;  // of the distances that `ChangeTab` is given
    FIELDS(anchor, base_img, point_img, tab_scale)

    void init(Ref<Camera> ui_camera) override;
    void releasePad() override;
    /// Moves the pad to these distances from the edges that it is anchored to.
    void ChangeTab(float horizontal_tab, float vertical_tab);
    /// A finger that holds a button, or -1.
    void ExcludeThisInput(int finger) { _exclude_input_id = finger; }
    void run();
    bool IsPlayerCharacterActive() const { return _exclude_input_id < 0 && act_state() != ST::NONE; }

private:
    int _exclude_input_id = -1;
};

}  // namespace vorn
