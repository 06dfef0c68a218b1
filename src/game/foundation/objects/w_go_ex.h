#pragma once

#include "game/foundation/input/w_input.h"
#include "game/foundation/objects/w_go.h"
#include "game/foundation/sound/sound_def.h"

namespace vorn {

/// A node that turns the touches on its collider into messages.
class WGoEx : public WGo {
    COMPONENT(WGoEx, WGo)

    struct SoundInfo {
        WInput::INPUT_ST input_type = WInput::INPUT_ST::PUSHED;
        SoundDef::EFFECT_INDEX sound_effect_idx = SoundDef::EFFECT_INDEX::None;
        FIELDS(input_type, sound_effect_idx)
    };

    Ref<Camera> collider_cam;  // optional: found by the object's layer
    Ref<WGo> msg_root;         // optional: the scene's message manager
    std::vector<SoundInfo> sound_info;
    FIELDS(collider_cam, msg_root, sound_info)

    float target_z() const;

    /// Room for that many bindings. Each `insertActMsg` takes one, and answers false when none is free.
    void makeActMsg(int count);
    bool insertActMsg(WInput::INPUT_ST act, int message_type);
    bool insertActMsg(WInput::INPUT_ST act, int message_type, int message_sub_type);
    bool insertActMsg(WInput::INPUT_ST act, std::shared_ptr<WMsg> message);

    Ref<Camera> getColliderCamera();
    bool setCollider();
    bool setBoxCollider();
    bool updateBoxCollider(Vec2 size);
    bool UpdateBoxCollider(Vec3 size);
    void SetColliderEnable(bool enabled);

    bool is_poped(Ref<Collider> collider) const;
    bool is_poped() const { return is_poped(_collider); }
    /// Sends the message of the first binding that a touch on the collider fits. Once a frame.
    virtual bool checkBoxCollider();
    void playSoundEffect(WInput::INPUT_ST state) const;

private:
    WInput::ACT_MSG* bind(WInput::INPUT_ST act, int message_type);
    Ref<BoxCollider> box_collider() const;
    void send(const WInput::ACT_MSG& binding, const WInput::InputInst& touch);
    void describe_touch(WMsg& message, const WInput::InputInst& touch) const;

    Ref<Collider> _collider;
    std::vector<WInput::ACT_MSG> _act_msg;
};

/// The message that each kind of input stands for.
struct WGoInputInfo {
    static constexpr int ATTR_NONE = -1, ATTR_EVENT_PUSH = 0, ATTR_EVENT_POP = 1, ATTR_EVENT_DRAG = 2;

    std::array<int, 3> msg{-1, -1, -1};

    void setAttrib(int bits) { _attrib = bits; }
    void combAttrib(int bits) { _attrib |= bits; }
    bool isAttrib(int bits) const { return (_attrib & bits) != 0; }

private:
    int _attrib = ATTR_NONE;
};

}  // namespace vorn
