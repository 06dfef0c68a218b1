#pragma once

#include <array>
#include <glm/glm.hpp>

namespace engine {

/// The space that a camera sees, as six planes that face inward.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& world_to_clip) {
        const glm::mat4 rows = glm::transpose(world_to_clip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// Whether the box touches the frustum anywhere on its way along `sweep`. May say yes for a near miss at an edge.
    bool touches(const glm::vec3& centre, const glm::vec3& extents, const glm::vec3& sweep = glm::vec3(0.f)) const {
        for (const glm::vec4& plane : planes_) {
            const glm::vec3 normal(plane);
            const float reach = glm::dot(glm::abs(normal), extents) + std::max(glm::dot(normal, sweep), 0.f);
            if (glm::dot(normal, centre) + plane.w + reach < 0.f) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_{};
};

}  // namespace engine
