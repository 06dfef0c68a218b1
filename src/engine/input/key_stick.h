#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets keys, and optionally the mouse, hold a finger on an on-screen stick. It goes on the object that marks the
/// stick's centre, and acts while it runs.
class KeyStick : public Component {
    COMPONENT(KeyStick, Component)

    ENUM(Keys, wasd, arrows);

    Keys keys = Keys::wasd;
    float reach = 1.f;  // how far from the centre the finger is held, in the units of the stick's camera
    /// When set, the mouse held anywhere but on a button pushes the stick toward the pointer, as seen from the object
    /// with this tag.
    std::string mouse_origin_tag;
    FIELDS(keys, reach, mouse_origin_tag)

    /// While this answers true, as under a dialog, no stick is pressed and the mouse is a plain finger.
    static void suspend_while(std::function<bool()> condition);

    /// For Input alone: makes this frame's fingers. Returns whether a stick holds the mouse.
    static bool press_all(bool is_mouse_new, bool is_mouse_held);

private:
    void on_enable() override;
    void on_disable() override;
    Vec2 key_direction() const;
    Vec2 mouse_direction();
    void hold(Vec2 direction);

    Ref<Object> mouse_origin_;
    std::optional<Vec2> pressed_at_;  // in pixels, while the finger is down
};

}  // namespace engine
