#pragma once

#include "engine/scene/component.h"

namespace engine {

struct RayHit {
    Vec3 point;
    float distance = 0.f;
};

/// A shape for ray tests and contacts. It belongs to the nearest RigidBody at or above its object; without one it is
/// an obstacle that follows its transform.
class Collider : public Component {
    COMPONENT(Collider, Component)

    Vec3 center;
    FIELDS(center)

    /// The world box around the shape as it stands now, active or not.
    Bounds bounds() const;
    /// Against this collider alone, with its current transform. Misses when the collider is disabled or inactive, and
    /// when the ray starts inside. `ray.direction` need not be of unit length.
    std::optional<RayHit> raycast(const Ray& ray, float max_distance) const;

    /// The size of the local box around the shape.
    virtual Vec3 local_size() const = 0;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    /// The ray parameter of the entry point, for a ray in the object's frame that starts relative to `center`.
    virtual std::optional<float> enter(const Ray& local_ray) const = 0;
};

class BoxCollider : public Collider {
    COMPONENT(BoxCollider, Collider)

    Vec3 size{1.f};  // an axis may be 0
    FIELDS(size)

    Vec3 local_size() const override { return glm::abs(size); }

private:
    std::optional<float> enter(const Ray& local_ray) const override;
};

class SphereCollider : public Collider {
    COMPONENT(SphereCollider, Collider)

    float radius = .5f;
    FIELDS(radius)

    Vec3 local_size() const override { return Vec3(2.f * std::abs(radius)); }

private:
    std::optional<float> enter(const Ray& local_ray) const override;
};

}  // namespace engine
