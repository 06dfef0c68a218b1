#include "game/foundation/input/vorn_new_pad.h"

#include "engine/input/key_stick.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/foundation/util/etc_util.h"
#include "game/ui/widgets/w_anchor.h"

namespace vorn {

REGISTER_COMPONENT(VornNewPad)

namespace {

/// Half the size of a picture as it is drawn; none without one.
Vec2 drawn_half(Ref<Object> image) {
    const Ref<SpriteRenderer> sprite = image->get<SpriteRenderer>();
    return sprite ? sprite->size / 2.f * Vec2(image->local_scale()) : Vec2{};
}

}  // namespace

void VornNewPad::init(Ref<Camera> ui_camera) {
    anchor->setAnchorCoord();
    NewJoyPad::init(ui_camera);
}

void VornNewPad::releasePad() {
    NewJoyPad::releasePad();
    _exclude_input_id = -1;
    move_pad_image(point_img, Vec2(base_img->local_position()));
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
    // Nearer the edges than its ring reaches, the ring would be cut: only then is the pad moved in, as far as it must.
    const float ring_reach = drawn_half(base_img).x;
    (anchor->left ? anchor->left_dist : anchor->right_dist) = std::max(horizontal_tab * tab_scale, ring_reach);
    (anchor->top ? anchor->top_dist : anchor->bottom_dist) = std::max(vertical_tab * tab_scale, ring_reach);
    init(anchor->cam);
}

Vec2 VornNewPad::on_screen(Ref<Object> image, Vec2 point) const {
    if (!anchor->cam) return point;
    const Vec2 room = glm::max(EtcUtil::GetOrthoCameraHalfSize(anchor->cam) - drawn_half(image), Vec2{});
    return glm::clamp(point, -room, room);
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
    // Where the centre jumps toward a finger by an edge, or the knob is pushed past one, the picture stops at the
    // screen's edge; the direction that the stick gives is the same.
    const Vec2 base = on_screen(base_img, _center_pivot);
    move_pad_image(base_img, base - _org_pivot);
    const Vec2 knob = act_state() == ST::NONE ? base : on_screen(point_img, base + _position - _center_pivot);
    move_pad_image(point_img, knob - _org_pivot);
}

}  // namespace vorn
