#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says radians.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha in 0..1, as shown on screen. Content writes "#rrggbb", "#rrggbbaa" or a list.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 vector() const { return {r, g, b, a}; }
    static Color from(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0}, grey{.5f, .5f, .5f, 1};
inline constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, .92f, .016f, 1};
}  // namespace colors

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
inline constexpr Vec3 left{-1, 0, 0}, down{0, -1, 0}, back{0, 0, -1};
}  // namespace axis

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float to_radians = pi / 180.f;
inline constexpr float to_degrees = 180.f / pi;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // from the lower left

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;

    Vec3 point_at(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds between(Vec3 low, Vec3 high) { return {(low + high) * .5f, high - low}; }
    Vec3 extents() const { return size * .5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
    bool contains(Vec3 point) const;
    bool intersects(const Bounds& other) const;  // touching counts
    Bounds merged(const Bounds& other) const;
    Bounds transformed(const Mat4& matrix) const;
};

/// Equal within 1e-6, or within a millionth of the larger.
bool approximately(float a, float b);
/// Closer than 1e-5.
bool approximately(Vec3 a, Vec3 b);
bool is_finite(Vec3 v);

/// Toward zero. Like the three below it saturates, and NaN gives 0.
int truncate_to_int(double value);
int round_to_int(double value);  // halves go to the even neighbour
int floor_to_int(double value);
int ceil_to_int(double value);

inline float clamp01(float value) { return value > 0.f ? std::min(value, 1.f) : 0.f; }
/// The fraction is clamped to 0..1; glm::mix does not clamp.
inline float lerp_clamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp_clamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Color lerp_clamped(Color a, Color b, float t) {
    return Color::from(glm::mix(a.vector(), b.vector(), clamp01(t)));
}
float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
float linear_to_srgb(float value);

float wrap_angle(float degrees);          // into [0, 360)
float delta_angle(float from, float to);  // the short way, in (-180, 180]

/// Zero for a vector too short to have a direction. Use it in place of glm::normalize.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);
inline float length_squared(Vec3 v) { return glm::dot(v, v); }
inline Vec3 flattened(Vec3 v) { return {v.x, 0.f, v.z}; }
/// In 0..180; 0 when either vector is zero.
float angle_between(Vec3 a, Vec3 b);
/// Turns `from` toward `to`, keeping its length. Opposite vectors turn about the vertical where they can.
Vec3 rotate_towards(Vec3 from, Vec3 to, float max_radians);

/// Applied about z, then x, then y.
Quat from_euler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 to_euler(Quat rotation);
Quat angle_axis(float degrees, Vec3 about);
/// The identity for a zero direction.
Quat look_rotation(Vec3 forward, Vec3 up = axis::up);
Quat from_to_rotation(Vec3 from, Vec3 to);

}  // namespace engine
