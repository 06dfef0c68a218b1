/*
 * Keeps the sets of running colliders and bodies, which the enable hooks fill and empty, and
 * spends frame time in fixed steps. Each step hands both sets to the simulation and then sends out
 * the contacts it returns.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/scene/running_set.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(RigidBody)
REGISTER_COMPONENT(Joint)

namespace {

RunningSet<Collider> running_colliders;
RunningSet<RigidBody> running_bodies;
std::unique_ptr<Simulation> simulation;  // made for the first dynamic body
float unspent_seconds = 0.f;

void step() {
    if (std::ranges::all_of(running_bodies.all(), [](Ref<RigidBody> body) { return body->is_kinematic; })) {
        // Also forgets who was touching, so contacts are reported afresh when a body turns dynamic
        // again.
        if (simulation) simulation->remove_all();
        return;
    }
    if (!simulation) simulation = std::make_unique<Simulation>();
    for (const auto& [object, contact] : simulation->step(running_bodies.all(), running_colliders.all())) {
        World::send_contact(*object, contact);
    }
}

}  // namespace

void Collider::on_enable() { running_colliders.add(this); }
void Collider::on_disable() { running_colliders.remove(this); }
void RigidBody::on_enable() { running_bodies.add(this); }
void RigidBody::on_disable() { running_bodies.remove(this); }

const std::vector<Ref<Collider>>& Physics::colliders() { return running_colliders.all(); }

void Physics::advance(float seconds) {
    // The remainder carries over: .05 seconds run two steps and leave about .01 for the next
    // frame.
    for (unspent_seconds += seconds; unspent_seconds >= Time::fixed_step; unspent_seconds -= Time::fixed_step) step();
}

void Physics::clear() { simulation.reset(); }

}  // namespace engine
