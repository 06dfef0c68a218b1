#pragma once

#include "game/prelude.h"

namespace vorn {

class ChangeShader;

/// The base of every button and card: tests touches against the box collider of its own object. Whatever lies in
/// front does not block it; a collider that is off or hidden is never hit.
class JustBtn : public Component {
    COMPONENT(JustBtn, Component)

    std::string id_tag;
    Ref<ChangeShader> _change_shader;  // optional: for the grey look
    FIELDS(id_tag, _change_shader)

    /// A button is never hit before this.
    virtual void init(Ref<Camera> camera);
    Ref<Camera> collider_cam() const { return _collider_cam; }
    void SetBoxCollider(bool enabled);

    /// A finger was lifted on it in this frame.
    bool isPoped() const;
    /// The first finger that is down is on it.
    bool isPushed() const;
    bool CheckSimpleInputPos(Vec2 screen_position) const;
    bool CheckSimpleInputPos(const Ray& ray) const;
    bool CheckInputPos(Vec2 screen_position) const { return CheckSimpleInputPos(screen_position); }
    /// Any finger came down on it and has not moved since.
    bool CheckInputAll() const { return pressing_finger() >= 0; }
    /// True once for each press. `finger_uid` is the finger that holds the button, or -1.
    bool CheckInputAll_firstpush(int& finger_uid);
    void ResetFingerUID() { _finger_uid = -1; }

    float GetBottomWorldPos() const;
    void ChangeSizeBoxCollider(const Bounds& bounds, float padding_x, float padding_y);
    void makeGrayShader(bool gray);

protected:
    Ref<BoxCollider> pushed_collider() const;

private:
    int pressing_finger() const;

    Ref<Camera> _collider_cam;
    int _finger_uid = -1;
};

}  // namespace vorn
