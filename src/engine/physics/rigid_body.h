#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets gravity and contacts move its object. Moving the object's transform moves the body.
class RigidBody : public Component {
    COMPONENT(RigidBody, Component)

    // A change takes effect at the next physics step.
    float mass = 1.f;
    float drag = 0.f;
    float angular_drag = .05f;
    float friction = .6f;
    float bounce = 0.f;
    bool use_gravity = true;
    bool is_kinematic = false;  // follows its transform and is not pushed
    bool detect_collisions = true;
    bool freeze_rotation = false;
    Vec3 velocity;          // world units a second; written back after each step
    Vec3 angular_velocity;  // radians a second
    FIELDS(mass, drag, angular_drag, friction, bounce, use_gravity, is_kinematic, detect_collisions, freeze_rotation)

    /// Acts for one fixed step, in world axes.
    void add_force(Vec3 force) { force_ += force; }
    void add_torque(Vec3 torque) { torque_ += torque; }
    void add_impulse(Vec3 impulse) { velocity += impulse / mass; }

private:
    friend class Simulation;

    void on_enable() override;
    void on_disable() override;

    Vec3 force_;
    Vec3 torque_;
};

/// Hinges the rigid body of its object to another, at the object's origin: a ragdoll is a tree of these. The limits
/// are measured from the pose in which the body turns dynamic, around the object's y axis.
class Joint : public Component {
    COMPONENT(Joint, Component)

    Ref<RigidBody> connected;
    float swing_limit = 45.f;  // degrees
    float twist_limit = 20.f;
    FIELDS(connected, swing_limit, twist_limit)
};

}  // namespace engine
