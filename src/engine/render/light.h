#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A directional light shines along its object's forward. `set_enabled` switches it.
class Light : public Component {
    COMPONENT(Light, Component)

    ENUM(Kind, directional, point);

    Kind kind = Kind::point;
    Color color = colors::white;
    float intensity = 1.f;
    float range = 2.f;  // of a point light, in world units
    FIELDS(kind, color, intensity, range)
};

}  // namespace engine
