#pragma once

#include "game/prelude.h"

namespace vorn {

/// Lists the physics bodies below its object, for inspection.
class SearchRigidBody : public Component {
    COMPONENT(SearchRigidBody, Component)

    std::vector<Ref<RigidBody>> _arr_rigidbody;

private:
    void on_start() override;
};

/// Marks a frame-rate display, which the shipped game removes from any scene that still carries one.
class FPS : public Component {
    COMPONENT(FPS, Component)

    ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);

    bool show_text = true;
    Corner text_anchor = Corner::UpperRight;
    int standard_fps = 60;
    int max_step = 3;
    float step_time_tab = .1f;
    FIELDS(show_text, text_anchor, standard_fps, max_step, step_time_tab)

    static float fps() { return 0.f; }

private:
    void on_create() override { destroy(object()); }
};

}  // namespace vorn
