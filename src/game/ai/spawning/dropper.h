#pragma once

#include "game/prelude.h"

namespace vorn {

class ProjectorScaling;

/// A carrier that spirals down with a box, hovers over a warning ring and lets the box fall.
class Dropper : public Component {
    COMPONENT(Dropper, Component)

    ENUM(ACT, None, MoveDown, WaitRelease);

    float life_time = 2.5f;  // seconds of the descent
    float stay_time = 1.2f;  // seconds of hovering
    float max_height = 3.f;
    float min_height = 2.f;
    float max_radius = 1.2f;
    float num_of_rotations = 3.f;
    Ref<Object> pivot_swing;
    Ref<ProjectorScaling> target_range_template;
    FIELDS(life_time, stay_time, max_height, min_height, max_radius, num_of_rotations, pivot_swing,
           target_range_template)

    void SetStuff(Vec3 spot, Ref<RigidBody> cargo, float ring_radius);

private:
    void on_update() override;
    void descend(float delta_time);
    /// Places the carrier on its spiral, from 1 at the top to 0 above the spot.
    void moveDown(float f);
    void startSwing();
    void runSwing(float delta_time);
    void release();

    ACT _act = ACT::None;
    Vec3 _start_pos;
    float _cur_time = 0.f;
    Vec3 _swing_angle;
    float _swing_total_time = 0.f;
    float _cur_swing_time = 0.f;
    int _swing_count = 0;
    Ref<RigidBody> _sutff_inst;
    Ref<ProjectorScaling> _inst_target_range;
};

}  // namespace vorn
