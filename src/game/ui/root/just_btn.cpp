/*
 * Decides whether a touch lies on a button by casting a ray from the camera given to init()
 * against the box collider of the button's own object. The collider is looked up anew for each
 * test, so an object without one is simply not hit. Most questions are answered from the shared
 * WInput alone, but the press tracking also remembers one finger in _finger_uid between calls.
 */
#include "game/ui/root/just_btn.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/effects/looks/change_shader.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/util/etc_util.h"

namespace vorn {

REGISTER_COMPONENT(JustBtn)

void JustBtn::init(Ref<Camera> camera) { _collider_cam = camera; }

Ref<BoxCollider> JustBtn::pushed_collider() const { return object().get<BoxCollider>(); }

void JustBtn::SetBoxCollider(bool enabled) {
    if (const Ref<BoxCollider> box = pushed_collider()) box->set_enabled(enabled);
}

bool JustBtn::isPoped() const {
    const Ref<WInput> input = WInput::instance();
    return input->is_poped() && CheckSimpleInputPos(input->cur_pos());
}

bool JustBtn::isPushed() const {
    const Ref<WInput> input = WInput::instance();
    return input->is_pushed() && CheckSimpleInputPos(input->cur_pos());
}

bool JustBtn::CheckSimpleInputPos(Vec2 screen_position) const {
    return _collider_cam && CheckSimpleInputPos(_collider_cam->screen_ray(screen_position));
}

bool JustBtn::CheckSimpleInputPos(const Ray& ray) const {
    const Ref<BoxCollider> box = pushed_collider();
    return box && _collider_cam && box->raycast(ray, ray_length(_collider_cam));
}

int JustBtn::pressing_finger() const {
    for (const WInput::InputInst& slot : WInput::instance()->input()) {
        if (slot.state == WInput::INPUT_ST::PUSHED && CheckInputPos(slot.position)) return slot.uid;
    }
    return -1;
}

// Reports a press in the call where _finger_uid goes from -1 to a finger. If finger 3 presses, the
// calls give true with 3, then false with 3 while the input still knows it, then false with -1.
// The call that frees the button does not look for a new finger, so the next press is reported one
// call later at the earliest.
bool JustBtn::CheckInputAll_firstpush(int& finger_uid) {
    const bool was_free = _finger_uid < 0;
    if (was_free) {
        _finger_uid = pressing_finger();
    } else if (WInput::instance()->searchByInputUID(_finger_uid) < 0) {
        ResetFingerUID();
    }
    finger_uid = _finger_uid;
    return was_free && _finger_uid >= 0;
}

float JustBtn::GetBottomWorldPos() const {
    const Ref<BoxCollider> box = pushed_collider();
    return box ? box->bounds().min().y : object().position().y;
}

void JustBtn::ChangeSizeBoxCollider(const Bounds& bounds, float padding_x, float padding_y) {
    const Ref<BoxCollider> box = pushed_collider();
    if (!box) return;
    // Only the size of the bounds is used: the box is centred on the object in x and y and keeps
    // its depth. The padding is a total, so a width of 2 with a padding of .4 gives 2.4, or .2
    // more on either side.
    box->center = {0.f, 0.f, box->center.z};
    box->size = {bounds.size.x + padding_x, bounds.size.y + padding_y, box->size.z};
}

void JustBtn::makeGrayShader(bool gray) {
    if (_change_shader) gray ? _change_shader->Change(false) : _change_shader->Revert();
}

}  // namespace vorn
