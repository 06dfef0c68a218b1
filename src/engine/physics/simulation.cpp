/*
 * Mirrors the running bodies and colliders into a Bullet world, steps it and writes the result
 * back. Each step gathers the wanted shapes, drops bodies that are no longer wanted, rebuilds
 * those whose shape, mass or kind changed, and pushes transforms and velocities in. Hinges follow
 * once all actors exist. After the library's step the poses of dynamic bodies are pulled out and
 * the new contacts collected. Components stay the source of truth between steps; an entry's last
 * pose tells a move from outside apart from the simulation's own.
 */
#include "engine/physics/simulation.h"

#include "engine/scene/object.h"

namespace engine {

namespace {

constexpr float gravity = 9.81f;
constexpr float skin = .004f;  // the library's default margin is too thick for voxel-sized limbs
constexpr float touching_distance = .01f;
// One of the library's filter bits, borrowed to let limbs ignore each other.
constexpr int limb_group = btBroadphaseProxy::DebrisFilter;

btVector3 convert(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 convert(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The library's quaternion takes w last, while ours takes it first.
btQuaternion convert(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat convert(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

bool is_close(Vec3 a, Vec3 b) { return length_squared(a - b) < 1e-6f; }
// A quaternion and its negative are the same rotation, hence the absolute value.
bool is_close(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-6f; }

int depth_of(Ref<Object> object) { return object ? depth_of(object->parent()) + 1 : 0; }

/// The pools' defaults would take several megabytes for the handful of bodies that a stage has.
btDefaultCollisionConstructionInfo small_pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// Compares with a tolerance, because wanted shapes are computed anew from the transforms at each
// step and rounding alone must not cause a rebuild.
bool Simulation::Shape::is_like(const Shape& other) const {
    return is_sphere == other.is_sphere && is_close(center, other.center) && is_close(rotation, other.rotation) &&
           is_close(half_size, other.half_size);
}

// Covers what an actor has built in. Friction, bounce, drag and the like are set by `push` at each
// step and need no rebuild.
bool Simulation::Body::needs_building() const {
    const bool wants_dynamic = rigid_body && !rigid_body->is_kinematic;
    return !actor || is_dynamic != wants_dynamic || (is_dynamic && mass != rigid_body->mass) ||
           !std::ranges::equal(shapes, wanted_shapes, &Shape::is_like);
}

// The library places an actor by its centre of mass, so the object's origin is shifted by it: a
// single box centred .5 above the origin puts the actor .5 higher.
btTransform Simulation::Body::pose() const {
    return btTransform(convert(object->rotation()), convert(object->position() + object->rotation() * center_of_mass));
}

Simulation::Simulation()
    : configuration_(small_pools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // Bounding boxes of resting obstacles are then not refreshed at each step, which is why `push`
    // updates the box of whatever was moved.
    world_.setForceUpdateAllAabbs(false);
}

Simulation::Contacts Simulation::step(const std::vector<Ref<RigidBody>>& bodies,
                                      const std::vector<Ref<Collider>>& colliders) {
    gather(bodies, colliders);
    for (auto& [key, body] : bodies_) {
        // The actor must leave the world before its entry is erased, since the world keeps plain
        // pointers to it.
        if (!body.is_wanted) remove(body);
    }
    std::erase_if(bodies_, [](const auto& entry) { return !entry.second.is_wanted; });
    for (auto& [key, body] : bodies_) {
        if (body.needs_building()) build(body);
        push(body);
    }
    // A second pass, as a hinge needs the actors of both its bodies. It also restores hinges that
    // a rebuild has just dropped.
    for (auto& [key, body] : bodies_) build_hinge(body);

    // With 0 substeps the library advances by exactly this time once and does not interpolate.
    world_.stepSimulation(Time::fixed_step, 0);
    pull_all();
    return new_contacts();
}

void Simulation::remove_all() {
    for (auto& [key, body] : bodies_) remove(body);
    bodies_.clear();
    touching_.clear();
}

// Finds or makes the entry for an owner: the rigid body if there is one, else the collider itself.
Simulation::Body& Simulation::want(const Component& owner, Ref<RigidBody> rigid_body) {
    Body& body = bodies_[key_of(owner.handle())];
    body.object = owner.object();
    body.rigid_body = rigid_body;
    body.is_wanted = true;
    return body;
}

void Simulation::gather(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Ref<Collider>>& colliders) {
    for (auto& [key, body] : bodies_) {
        body.is_wanted = false;
        body.wanted_shapes.clear();
    }
    for (const Ref<RigidBody> rigid_body : bodies) {
        // A kinematic body gets an entry only through its colliders, while a dynamic one moves
        // even without any.
        if (!rigid_body->is_kinematic) want(*rigid_body, rigid_body);
    }
    for (const Ref<Collider> collider : colliders) {
        const Object& object = collider->object();
        Ref<RigidBody> rigid_body = object.get_in_parents<RigidBody>();
        // The colliders of a body that is not running become plain obstacles.
        if (rigid_body && !rigid_body->is_running()) rigid_body = nullptr;
        // The layer matters for obstacles alone; a body's colliders take part on any layer unless
        // it has collisions off.
        if (rigid_body ? !rigid_body->detect_collisions : object.layer() != 0) continue;

        Body& body = rigid_body ? want(*rigid_body, rigid_body) : want(*collider, nullptr);
        if (body.wanted_shapes.empty()) body.first_collider = collider;
        // Shapes are stored in the body's rotated but unscaled frame. The scale is already in the
        // offset and the half size, so a change of scale shows up as a different shape.
        const Vec3 offset = object.point_to_world(collider->center) - body.object->position();
        body.wanted_shapes.push_back(
            {collider->component_type().is_a(SphereCollider::static_type()), body.object->direction_to_local(offset),
             glm::conjugate(body.object->rotation()) * object.rotation(),
             glm::max(collider->local_size() * glm::abs(object.world_scale()) * .5f, skin * 2)});
    }
}

void Simulation::build(Body& body) {
    remove(body);
    body.shapes = body.wanted_shapes;
    body.is_dynamic = body.rigid_body && !body.rigid_body->is_kinematic;
    // Mass 0 makes the actor static for the library.
    body.mass = body.is_dynamic ? body.rigid_body->mass : 0.f;
    body.center_of_mass = Vec3(0.f);
    // The plain average of the shape centres, whatever their sizes: centres at heights 0 and 1
    // give .5. Without shapes it stays at the object's origin.
    for (const Shape& shape : body.shapes) body.center_of_mass += shape.center / static_cast<float>(body.shapes.size());

    body.compound = std::make_unique<btCompoundShape>(false);
    body.parts.clear();
    float thinnest = 1.f;
    for (const Shape& shape : body.shapes) {
        const Vec3 half = shape.half_size;
        thinnest = std::min({thinnest, half.x, half.y, half.z});
        if (shape.is_sphere) {
            // The library's sphere cannot be stretched, so an uneven scale takes its largest half
            // size.
            body.parts.push_back(std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z})));
        } else {
            body.parts.push_back(std::make_unique<btBoxShape>(convert(half)));
            // The box keeps its outer size, as the margin is taken from inside. Half sizes are at
            // least twice the skin, so a core remains.
            body.parts.back()->setMargin(skin);
        }
        body.compound->addChildShape(btTransform(convert(shape.rotation), convert(shape.center - body.center_of_mass)),
                                     body.parts.back().get());
    }
    // An actor needs some shape, even if its body has no collider. The empty shape cannot compute
    // an inertia, so the value of 1 on each axis stands.
    if (body.parts.empty()) body.parts.push_back(std::make_unique<btEmptyShape>());

    btVector3 inertia(1.f, 1.f, 1.f);
    if (!body.shapes.empty()) body.compound->calculateLocalInertia(body.mass, inertia);
    btCollisionShape* shape = body.shapes.empty() ? body.parts.front().get() : body.compound.get();
    body.actor = std::make_unique<btRigidBody>(body.mass, nullptr, shape, inertia);
    // Contacts and hinges find their way back through this pointer, so the entry must keep its
    // address while the actor lives.
    body.actor->setUserPointer(&body);
    body.actor->setWorldTransform(body.pose());
    // Noted as already known, or the next `push` would take the pose for a move from outside.
    body.last_position = body.object->position();
    body.last_rotation = body.object->rotation();
    // The library puts static actors in a group of their own that does not collide with itself, so
    // obstacles make no contacts with one another.
    if (!body.is_dynamic) return world_.addRigidBody(body.actor.get());

    // Swept, so that a box thrown down does not pass through the floor within one step.
    body.actor->setCcdMotionThreshold(thinnest);
    body.actor->setCcdSweptSphereRadius(thinnest * .8f);
    // Velocities and forces arrive from the component at each step, and a body that had fallen
    // asleep would not answer them.
    body.actor->setActivationState(DISABLE_DEACTIVATION);
    // A ragdoll's limbs overlap, so they pass through one another.
    const bool is_limb = static_cast<bool>(body.object->get_in_children<Joint>());
    world_.addRigidBody(body.actor.get(), is_limb ? limb_group : btBroadphaseProxy::DefaultFilter,
                        is_limb ? ~limb_group : btBroadphaseProxy::AllFilter);
}

void Simulation::build_hinge(Body& body) {
    const Ref<Joint> joint = body.is_dynamic && !body.hinge ? body.object->get<Joint>() : nullptr;
    const auto other = joint ? bodies_.find(key_of(joint->connected.handle())) : bodies_.end();
    // When the other body has no entry yet, the hinge stays empty and is tried again at the next
    // step.
    if (other == bodies_.end()) return;

    // The library twists about x.
    const btTransform pivot(convert(body.object->rotation() * angle_axis(90.f, axis::forward)),
                            convert(body.object->position()));
    // The same world pivot is expressed in the frame of each actor, so the current pose becomes
    // the zero of the limits. The quarter turn about z lays the library's x axis on the object's y
    // axis.
    auto hinge = std::make_unique<btConeTwistConstraint>(
        *body.actor, *other->second.actor, body.pose().inverse() * pivot, other->second.pose().inverse() * pivot);
    hinge->setLimit(joint->swing_limit * to_radians, joint->swing_limit * to_radians, joint->twist_limit * to_radians);
    // True keeps the two linked bodies from colliding. It also makes the library record the hinge
    // on both actors, and `remove` relies on that record.
    world_.addConstraint(hinge.get(), true);
    body.hinge = std::move(hinge);
}

void Simulation::remove(Body& body) {
    if (!body.actor) return;
    // The actor may be either side of a hinge, but the hinge is owned by the entry of side A.
    // Taking it out of the world shortens the list, which ends the loop.
    while (body.actor->getNumConstraintRefs() > 0) {
        btTypedConstraint* hinge = body.actor->getConstraintRef(0);
        world_.removeConstraint(hinge);
        static_cast<Body*>(hinge->getRigidBodyA().getUserPointer())->hinge.reset();
    }
    world_.removeRigidBody(body.actor.get());
    body.actor.reset();
}

void Simulation::push(Body& body) {
    btRigidBody& actor = *body.actor;
    // A difference from the last known pose means that something else moved the object, so the
    // actor is placed there directly.
    if (!is_close(body.object->position(), body.last_position) ||
        !is_close(body.object->rotation(), body.last_rotation)) {
        actor.setCenterOfMassTransform(body.pose());
        world_.updateSingleAabb(&actor);
        body.last_position = body.object->position();
        body.last_rotation = body.object->rotation();
    }
    // The library multiplies the two sides' values, so an obstacle leaves the choice to the body.
    actor.setFriction(body.is_dynamic ? body.rigid_body->friction : 1.f);
    actor.setRestitution(body.is_dynamic ? body.rigid_body->bounce : 1.f);
    if (!body.is_dynamic) return;

    RigidBody& source = *body.rigid_body;
    const auto slowed = [](Vec3 speed, float drag) {
        // Drag 1 keeps .98 of the speed at a step of .02. The clamp stops a very large drag from
        // reversing the motion, and a speed that is not finite becomes 0 before it can spread
        // through the solver.
        return convert(is_finite(speed) ? speed * clamp01(1.f - drag * Time::fixed_step) : Vec3(0.f));
    };
    actor.setLinearVelocity(slowed(source.velocity, source.drag));
    actor.setAngularVelocity(slowed(source.angular_velocity, source.angular_drag));
    actor.setAngularFactor(source.freeze_rotation ? 0.f : 1.f);
    // Set again after each build, because adding an actor gives it the world's own gravity.
    actor.setGravity({0.f, source.use_gravity ? -gravity : 0.f, 0.f});
    // Comes after the velocities, which would overwrite it. Taking the force out makes it act for
    // one step: 10 over .02 seconds is an impulse of .2.
    actor.applyCentralImpulse(convert(std::exchange(source.force_, {}) * Time::fixed_step));
    actor.applyTorqueImpulse(convert(std::exchange(source.torque_, {}) * Time::fixed_step));
}

void Simulation::pull_all() {
    std::vector<Body*> moving;
    for (auto& [key, body] : bodies_) {
        if (body.is_dynamic) moving.push_back(&body);
    }
    // Parents first, or placing one would carry its placed children away.
    std::ranges::stable_sort(moving, {}, [](const Body* body) { return depth_of(body->object); });
    for (Body* body : moving) {
        const btTransform& pose = body->actor->getWorldTransform();
        body->last_rotation = convert(pose.getRotation());
        // The reverse of `pose`: the rotated centre of mass is taken off again to get the object's
        // origin.
        body->last_position = convert(pose.getOrigin()) - body->last_rotation * body->center_of_mass;
        body->object->set_rotation(body->last_rotation);
        body->object->set_position(body->last_position);
        body->rigid_body->velocity = convert(body->actor->getLinearVelocity());
        body->rigid_body->angular_velocity = convert(body->actor->getAngularVelocity());
    }
}

// Reports a pair when it begins to touch, once to each side. A pair that stays in touch is silent
// until it has been apart for at least one step.
Simulation::Contacts Simulation::new_contacts() {
    const auto owner_key = [](const Body& body) {
        return key_of(body.rigid_body ? body.rigid_body.handle() : body.first_collider.handle());
    };
    const auto touched_before = std::exchange(touching_, {});
    Contacts contacts;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const Body& a = *static_cast<const Body*>(manifold.getBody0()->getUserPointer());
        const Body& b = *static_cast<const Body*>(manifold.getBody1()->getUserPointer());
        // Sorted, so the pair is the same whichever body the library names first.
        const std::pair<Key, Key> pair = std::minmax({owner_key(a), owner_key(b)});
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // The library keeps points for shapes that are merely near. A point counts when it is
            // within the touching distance or has pushed the bodies apart.
            if (point.getDistance() > touching_distance && point.getAppliedImpulse() <= 0.f) continue;
            // The insertion comes first, so a lasting touch is remembered for the next step even
            // though it is not reported. One point settles a pair, also when several manifolds
            // belong to it.
            if (!touching_.insert(pair).second || touched_before.contains(pair)) break;
            const Vec3 where = convert(point.getPositionWorldOnB());
            contacts.push_back({a.object, {b.object, b.first_collider, where}});
            contacts.push_back({b.object, {a.object, a.first_collider, where}});
        }
    }
    return contacts;
}

}  // namespace engine
