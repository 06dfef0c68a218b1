#pragma once

#include "game/foundation/input/new_joy_pad.h"

namespace vorn {

class WAnchor;

/// One of the stage's two sticks, with its pictures. The knob rests on the base whenever no finger holds it.
class VornNewPad : public NewJoyPad {
    COMPONENT(VornNewPad, NewJoyPad)

    Ref<WAnchor> anchor;
    Ref<Object> base_img;
    Ref<Object> point_img;
    float tab_scale = 1.f;      // of the distances that `ChangeTab` is given
    float narrow_share = .42f;  // of the screen's width that the stick may take at most, on a narrow screen
    FIELDS(anchor, base_img, point_img, tab_scale, narrow_share)

    void init(Ref<Camera> ui_camera) override;
    void releasePad() override;
    /// Moves the pad to these distances from the edges that it is anchored to.
    void ChangeTab(float horizontal_tab, float vertical_tab);
    /// A finger that holds a button, or -1.
    void ExcludeThisInput(int finger) { _exclude_input_id = finger; }
    void run();
    bool IsPlayerCharacterActive() const { return _exclude_input_id < 0 && act_state() != ST::NONE; }

private:
    /// A pad that has not been run for a frame, under a pop, a lesson's block or a fallen hero, lets go of its finger,
    /// so that neither the hero nor the knob stays pushed.
    void on_late_update() override;
    void on_disable() override;

    /// Shrinks the pictures, the radii and the keys' reach together where the ring would take more than its share of
    /// the screen's width.
    void fit_to_screen();
    /// The point of the pad's space nearest to `point` at which that picture lies wholly within the screen.
    Vec2 on_screen(Ref<Object> image, Vec2 point) const;

    int _exclude_input_id = -1;
    std::int64_t _run_frame = -1;
    std::optional<std::array<float, 3>> _full_size;  // the radii and the keys' reach as laid out
};

}  // namespace vorn
