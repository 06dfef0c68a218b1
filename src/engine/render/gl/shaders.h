#pragma once

/// GLSL sources in the form that Program takes.
namespace engine::gl::shaders {

/// Needs DEPTH_ONLY, WORLD, PER_PIXEL and SHADOW_TAPS.
extern const char* const model;
/// Needs SHADING, a FlatShading's number.
extern const char* const flat;
extern const char* const ground_patch;
/// Flat ground, lit as a model's face that looks up, with its sunlight baked into its picture.
extern const char* const ground;
extern const char* const sky;

}  // namespace engine::gl::shaders
