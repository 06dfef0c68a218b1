#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// The rigid-body world. Only colliders on the first layer are obstacles, and while no body is dynamic it costs
/// nothing.
struct Physics {
    static const std::vector<Ref<Collider>>& colliders();

    /// For the loop alone: runs the fixed steps that are due, each followed by its contacts.
    static void advance(float seconds);
    static void clear();
};

}  // namespace engine
