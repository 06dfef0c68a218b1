#pragma once

#include <span>

#include "engine/scene/fields.h"

namespace engine {

/// Triangles that never change: to alter a run-time mesh, build another.
class Mesh {
public:
    /// A baked model, or "quad": one unit wide in the xy plane, facing -z.
    static Asset<Mesh> find(std::string_view name);
    /// Front faces are clockwise; v = 0 is the texture's bottom.
    static Asset<Mesh> build(std::span<const Vec3> positions, std::span<const Vec2> uvs,
                             std::span<const int> triangles);

    const Bounds& bounds() const { return bounds_; }

private:
    Bounds bounds_;
};

}  // namespace engine
