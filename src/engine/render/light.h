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
    float glow = 0.f;   // of a point light: the radius of a halo around it
    FIELDS(kind, color, intensity, range, glow)
};

/// The light of a place, apart from its sun and lamps. Of several running ones, the last in the scene holds.
class Atmosphere : public Component {
    COMPONENT(Atmosphere, Component)

    Color sky_light{.423f, .472f, .745f};
    Color ground_light{.273f, .225f, .407f};
    Color rim_light{.218f, .314f, .5f};  // on the sides turned away from the sun
    Color fog{.227f, .173f, .416f};
    Vec2 fog_range{5.4f, 10.f};  // distances from the camera
    float fog_strength = .85f;
    Color vignette{.47f, .45f, .65f};         // multiplies the screen's corners
    std::optional<std::array<Color, 3>> sky;  // from the horizon upward; without it the fog's colour fills the view
    FIELDS(sky_light, ground_light, rim_light, fog, fog_range, fog_strength, vignette, sky)
};

}  // namespace engine
