#pragma once

#include "engine/render/drawing/draw_list.h"
#include "engine/render/material.h"

// How materials and colours reach a draw list.
namespace engine {

/// Models that are objects of their own stand out from the landscape by this much.
inline constexpr float actor_brightness = 1.2f;
/// How far above y = 0 a picture on the ground lies, clear of the leaves there.
inline constexpr float ground_clearance = .012f;

inline Vec3 linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

inline Shader::Kind shader_kind(const Material& material) {
    return material.shader ? material.shader->kind : Shader::Kind::transparent;
}

FlatStyle flat_style(const Material& material, const Image* image);
/// A renderer's own colour, as the material tints it.
glm::u8vec4 flat_colour(const Material& material, Color own = colors::white);
ModelLook model_look(const Material& material);

}  // namespace engine
