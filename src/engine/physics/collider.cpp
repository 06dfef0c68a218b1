/*
 * Tests rays against boxes and spheres. `raycast` carries the world ray into the collider's
 * unscaled local frame, and the shape's `enter` returns the ray parameter at which it goes in.
 * That parameter is a world distance, because the direction is made unit length before the scaling
 * and not again after it.
 */
#include "engine/physics/collider.h"

#include <limits>

#include "engine/scene/object.h"

namespace engine {

REGISTER_COMPONENT(Collider)
REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)

Bounds Collider::bounds() const { return Bounds{center, local_size()}.transformed(object().world_matrix()); }

std::optional<RayHit> Collider::raycast(const Ray& ray, float max_distance) const {
    if (!is_enabled() || !object().is_active()) return std::nullopt;

    // An axis of scale 0 is taken as very thin, so that a flattened box is still hit from the front.
    constexpr float thinnest = 1e-6f;
    Vec3 scale = object().world_scale();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(scale[i]) < thinnest) scale[i] = thinnest;
    }
    const Ray unit_ray{ray.origin, normalized(ray.direction)};
    // With scale 2 on x, a unit box and a ray from x = -5 toward +x, the local origin is -2.5 and
    // the direction .5. The entry is (-.5 + 2.5) / .5 = 4, the world distance to the face at x =
    // -1.
    const auto distance = enter({object().direction_to_local(ray.origin - object().position()) / scale - center,
                                 object().direction_to_local(unit_ray.direction) / scale});
    // A negative entry means that the ray starts inside or that the shape lies behind it.
    if (!distance || *distance < 0.f || *distance > max_distance) return std::nullopt;
    return RayHit{unit_ray.point_at(*distance), *distance};
}

std::optional<float> BoxCollider::enter(const Ray& local_ray) const {
    const Vec3 half = local_size() * .5f;
    float entry = std::numeric_limits<float>::lowest(), exit = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces either misses outright or is not limited by them;
        // dividing could give 0 / 0.
        if (local_ray.direction[i] == 0.f) {
            if (std::abs(local_ray.origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        const float low = (-half[i] - local_ray.origin[i]) / local_ray.direction[i];
        const float high = (half[i] - local_ray.origin[i]) / local_ray.direction[i];
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    // Equality counts as a hit, since a box of size 0 on an axis is entered and left at once.
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<float> SphereCollider::enter(const Ray& local_ray) const {
    const float speed_squared = length_squared(local_ray.direction);
    const float along = glm::dot(local_ray.origin, local_ray.direction);
    // Solves |origin + t * direction| = radius. For radius .5, origin z = -3 and direction +z this
    // is 9 - 8.75 = .25, and the nearer root is 3 - .5 = 2.5.
    const float discriminant = along * along - speed_squared * (length_squared(local_ray.origin) - radius * radius);
    if (speed_squared == 0.f || discriminant < 0.f) return std::nullopt;
    return (-along - std::sqrt(discriminant)) / speed_squared;
}

}  // namespace engine
