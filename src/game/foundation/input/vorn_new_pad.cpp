#include "game/foundation/input/vorn_new_pad.h"

#include "engine/input/key_stick.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/foundation/util/etc_util.h"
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
    fit_to_screen();
    // The ring, and the knob pushed as far as it goes, stay clear of the edges.
    const Ref<SpriteRenderer> ring = base_img->get<SpriteRenderer>(), knob = point_img->get<SpriteRenderer>();
    constexpr float edge_gap = .12f;
    const float ring_reach = ring ? ring->size.x / 2.f * base_img->local_scale().x : 0.f;
    const float knob_reach = knob ? radius_from_center_pivot + knob->size.x / 2.f * point_img->local_scale().x : 0.f;
    const float margin = ring || knob ? std::max(ring_reach, knob_reach) + edge_gap : 0.f;
    (anchor->left ? anchor->left_dist : anchor->right_dist) = std::max(horizontal_tab * tab_scale, margin);
    (anchor->top ? anchor->top_dist : anchor->bottom_dist) = std::max(vertical_tab * tab_scale, margin);
    init(anchor->cam);
}

void VornNewPad::fit_to_screen() {
    const Ref<SpriteRenderer> ring = base_img->get<SpriteRenderer>();
    const Ref<KeyStick> keys = base_img->get<KeyStick>();
    if (!ring || !anchor->cam) return;
    if (!_full_size) _full_size = {radius_from_center_pivot, fixed_pivot_radius, keys ? keys->reach : 0.f};
    // What the stick takes across: its ring, or its knob pushed as far as it goes to either side.
    const Ref<SpriteRenderer> knob = point_img->get<SpriteRenderer>();
    const float across = std::max(ring->size.x, knob ? 2.f * (*_full_size)[0] + knob->size.x : 0.f);
    const float width = EtcUtil::GetOrthoCameraSize(anchor->cam).x;
    const float scale = std::min(1.f, narrow_share * width / across);
    for (const Ref<Object> image : {base_img, point_img}) image->set_local_scale(Vec3(scale));
    radius_from_center_pivot = (*_full_size)[0] * scale;
    fixed_pivot_radius = (*_full_size)[1] * scale;
    if (keys) keys->reach = (*_full_size)[2] * scale;
}

void VornNewPad::run() {
    _run_frame = Time::frame();
    InputUpdateWithPoped(_exclude_input_id);
    move_pad_image(base_img, _center_pivot - _org_pivot);
    move_pad_image(point_img, (act_state() == ST::NONE ? _center_pivot : _position) - _org_pivot);
}

}  // namespace vorn
