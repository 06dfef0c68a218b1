/*
 * Turns touches on a node's collider into messages. `makeActMsg` has to make room before
 * `insertActMsg` can bind a message to an input state, and `setCollider` finds the camera and the
 * collider for the hit test. `checkBoxCollider` then matches the bindings against the slots of
 * `WInput`, and `send` passes the result to `msg_root` or, without one, to the message manager.
 */
#include "game/foundation/objects/w_go_ex.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/foundation/objects/w_msg_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/log_cat.h"

namespace vorn {

REGISTER_COMPONENT(WGoEx)

namespace {

using enum WInput::INPUT_ST;

// PUSHED also accepts a drag, and DRAG accepts any slot in use, even a released one. One touch can
// therefore fit several bindings.
bool fits(WInput::INPUT_ST wanted, const WInput::InputInst& touch) {
    switch (wanted) {
        case PUSHED: return touch.is_down();
        case POPED: return touch.state == POPED;
        case DRAG: return touch.state != NONE;
        default: return false;
    }
}

}  // namespace

float WGoEx::target_z() const { return ray_length(collider_cam); }

void WGoEx::makeActMsg(int count) { _act_msg.assign(std::max(count, 0), {}); }

// The pointer leads into `_act_msg`, so it must not be kept across a call of `makeActMsg`, which
// replaces the bindings.
WInput::ACT_MSG* WGoEx::bind(WInput::INPUT_ST act, int message_type) {
    const auto free = std::ranges::find(_act_msg, NONE, &WInput::ACT_MSG::act_type);
    if (free == _act_msg.end()) return nullptr;
    free->act_type = act;
    free->msg_type = message_type;
    return &*free;
}

bool WGoEx::insertActMsg(WInput::INPUT_ST act, int message_type) { return bind(act, message_type) != nullptr; }

bool WGoEx::insertActMsg(WInput::INPUT_ST act, int message_type, int message_sub_type) {
    WInput::ACT_MSG* binding = bind(act, message_type);
    if (!binding) return false;
    binding->wmsg = WMsg::make(message_type, message_sub_type);
    // The uid is copied now, so a later `DeterminUID` does not reach this message. A binding
    // without its own message reads the uid when it sends.
    binding->wmsg->sender_uid = uid();
    return true;
}

bool WGoEx::insertActMsg(WInput::INPUT_ST act, std::shared_ptr<WMsg> message) {
    WInput::ACT_MSG* binding = bind(act, message->type);
    if (!binding) return false;
    if (msg_root) {
        LogCat::log(fmt::format("!!!!insertActMsg3 type:{}, _msg_root.uid: {}", message->type, msg_root->uid()));
        message->receiver_uid = msg_root->uid();
    }
    binding->wmsg = std::move(message);
    return true;
}

Ref<Camera> WGoEx::getColliderCamera() {
    // The camera found is kept, so a later change of the object's layer does not choose another.
    if (!collider_cam) collider_cam = EtcUtil::GetEnableCamera(object().layer());
    if (!collider_cam) collider_cam = Camera::main();
    return collider_cam;
}

bool WGoEx::setCollider() {
    getColliderCamera();
    if (!_collider) _collider = object().get<Collider>();
    // A collider of any kind will do; a box is added only when the object has none.
    return _collider || setBoxCollider();
}

bool WGoEx::setBoxCollider() {
    _collider = object().add<BoxCollider>();
    if (!_collider) Log::info("!!!! setBoxCollider: FALSE <AddComponent> {}", object().name());
    return bool(_collider);
}

Ref<BoxCollider> WGoEx::box_collider() const {
    const Ref<BoxCollider> kept = _collider.as<BoxCollider>();
    return kept ? kept : object().get<BoxCollider>();
}

bool WGoEx::updateBoxCollider(Vec2 size) { return UpdateBoxCollider(Vec3(size, 0.f)); }

bool WGoEx::UpdateBoxCollider(Vec3 size) {
    const Ref<BoxCollider> box = box_collider();
    if (box) box->size = size;
    return bool(box);
}

void WGoEx::SetColliderEnable(bool enabled) {
    if (const Ref<BoxCollider> box = box_collider()) box->set_enabled(enabled);
}

bool WGoEx::is_poped(Ref<Collider> collider) const {
    // Only the first slot in use counts here, whereas `checkBoxCollider` tries them all.
    return WInput::is_tapped() && screen_hit(collider_cam, collider, WInput::instance()->first_cur_pos());
}

bool WGoEx::checkBoxCollider() {
    // Bindings come before touches: if POPED is bound first and PUSHED second, a finger released
    // on the collider wins over one held there, whatever their slots.
    for (const WInput::ACT_MSG& binding : _act_msg) {
        for (const WInput::InputInst& touch : WInput::instance()->input()) {
            if (!fits(binding.act_type, touch) || !screen_hit(collider_cam, _collider, touch.position)) continue;
            send(binding, touch);
            return true;
        }
    }
    return false;
}

void WGoEx::send(const WInput::ACT_MSG& binding, const WInput::InputInst& touch) {
    std::shared_ptr<WMsg> message = binding.wmsg;
    // A binding without a message gets a new, plain one at each send, with no touch data and no
    // sound. One with a message has it filled in and sounded only if there is a `msg_root`;
    // otherwise it goes out as it is.
    if (!message) {
        Log::info("---------------------send message-{} uid: {}", msg_root ? 3 : 2, uid());
        message = WMsg::make(binding.msg_type);
        message->sender_uid = uid();
    } else if (msg_root) {
        describe_touch(*message, touch);
        playSoundEffect(binding.act_type);
    } else {
        Log::info("---------------------send message-1");
    }

    if (msg_root) {
        msg_root->insertMsg(message);
    } else {
        WMsgManager::instance()->inputUIWMsg(message);
    }
}

/// Floats 0 to 2 take the ray's origin. Int 0 tells whether a part below was hit too, and int 1 which.
void WGoEx::describe_touch(WMsg& message, const WInput::InputInst& touch) const {
    const Vec3 origin = collider_cam->screen_ray(touch.position).origin;
    for (const int coordinate : {DEF::X, DEF::Y, DEF::Z}) message.flt_arr[coordinate] = origin[coordinate];
    message.finger_id = touch.uid;
    // The binding's message is used again for each send, and int 1 is not cleared, so it means
    // something only while int 0 is 1.
    message.itg_arr[0] = 0;
    for (const Ref<BoxCollider> part : object().get_all_in_children<BoxCollider>()) {
        // The node's own box does not count as a part. The first part hit in the order of the list
        // is taken, not the nearest.
        if (&part->object() == &object() || !screen_hit(collider_cam, part, touch.position)) continue;
        message.itg_arr[0] = 1;
        message.itg_arr[1] = EtcUtil::GetInstanceID(part->object());
        return;
    }
}

void WGoEx::playSoundEffect(WInput::INPUT_ST state) const {
    // The state is the one bound, not the touch's: a drag that fits a PUSHED binding plays the
    // PUSHED sounds. Every entry for that state plays.
    for (const SoundInfo& sound : sound_info) {
        if (sound.input_type == state) play_sound(sound.sound_effect_idx);
    }
}

}  // namespace vorn
