#include "game/foundation/input/vorn_new_pad.h"

#include "game/ui/widgets/w_anchor.h"

namespace vorn {

REGISTER_COMPONENT(VornNewPad)

void VornNewPad::init(Ref<Camera> ui_camera) {
    anchor->setAnchorCoord();
    NewJoyPad::init(ui_camera);
}

void VornNewPad::releasePad() {
    NewJoyPad::releasePad();
    _exclude_input_id = -1;
    move_pad_image(point_img, _center_pivot - _org_pivot);
}

void VornNewPad::on_late_update() {
    // The frame before: whoever runs the pads may do so after this, or outside the frame.
    if (_run_frame < Time::frame() - 1 && act_state() != ST::NONE) releasePad();
}

void VornNewPad::on_disable() {
    if (act_state() != ST::NONE) releasePad();
}

void VornNewPad::ChangeTab(float horizontal_tab, float vertical_tab) {
    move_pad_image(base_img, {});
    (anchor->left ? anchor->left_dist : anchor->right_dist) = horizontal_tab * tab_scale;
    (anchor->top ? anchor->top_dist : anchor->bottom_dist) = vertical_tab * tab_scale;
    init(anchor->cam);
}

void VornNewPad::run() {
    _run_frame = Time::frame();
    InputUpdateWithPoped(_exclude_input_id);
    move_pad_image(base_img, _center_pivot - _org_pivot);
    move_pad_image(point_img, (act_state() == ST::NONE ? _center_pivot : _position) - _org_pivot);
}

}  // namespace vorn
