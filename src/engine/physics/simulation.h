#pragma once

#include <btBulletDynamicsCommon.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// Mirrors the running bodies and colliders in the physics library, step by step.
class Simulation {
public:
    using Contacts = std::vector<std::pair<Ref<Object>, Contact>>;

    Simulation();
    ~Simulation() { remove_all(); }

    /// One fixed step. Returns the contacts that began, once for each of their two objects.
    Contacts step(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Ref<Collider>>& colliders);
    void remove_all();

private:
    /// A collider as its body sees it: in the body's axes, with the scale applied.
    struct Shape {
        bool is_sphere;
        Vec3 center;
        Quat rotation;
        Vec3 half_size;

        bool is_like(const Shape& other) const;
    };

    /// A RigidBody with its colliders, or a collider that has none.
    struct Body {
        Ref<Object> object;
        Ref<RigidBody> rigid_body;
        Ref<Collider> first_collider;
        std::vector<Shape> wanted_shapes;
        bool is_wanted = false;

        std::vector<Shape> shapes;
        bool is_dynamic = false;
        float mass = 0.f;
        Vec3 center_of_mass;
        Vec3 last_position;  // of the object, as the last step left it
        Quat last_rotation;
        std::vector<std::unique_ptr<btCollisionShape>> parts;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> actor;
        std::unique_ptr<btTypedConstraint> hinge;

        bool needs_building() const;
        btTransform pose() const;
    };
    using Key = std::uint64_t;

    static Key key_of(Handle owner) { return Key{owner.slot} << 32 | owner.generation; }

    void gather(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Ref<Collider>>& colliders);
    Body& want(const Component& owner, Ref<RigidBody> rigid_body);
    void build(Body& body);
    void build_hinge(Body& body);
    void remove(Body& body);
    void push(Body& body);
    void pull_all();
    Contacts new_contacts();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::map<Key, Body> bodies_;
    std::set<std::pair<Key, Key>> touching_;
};

}  // namespace engine
