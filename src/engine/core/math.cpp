/*
 * Does the arithmetic on vectors, boxes, angles and rotations that the engine needs beyond glm.
 * Directions pass through normalized(), which answers a vector without a usable direction with
 * exactly zero; the callers compare with that zero and choose a fallback, so no division by a zero
 * length takes place. Conversions to int share one clamping function in the same way.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {

namespace {

constexpr float shortest_direction = 1e-5f;

/// Some unit vector at right angles to `v`: the vertical, unless `v` leans that way.
Vec3 perpendicular(Vec3 v) {
    // Taking away the part of the vertical that lies along `v` leaves the part at right angles to
    // it, which holds only for a unit `v`. For `v` = up nothing is left, and the right axis stands
    // in.
    const Vec3 upright = normalized(axis::up - v * v.y);
    return upright == Vec3(0.f) ? axis::right : upright;
}

Vec3 turning_axis(Vec3 from, Vec3 to) {
    // The cross product vanishes for equal and for opposite directions alike. Equal ones turn by
    // 0, so the axis does not matter, but a half turn needs a real one.
    const Vec3 about = normalized(glm::cross(from, to));
    return about == Vec3(0.f) ? perpendicular(from) : about;
}

}  // namespace

// A point is a box of size zero, so a point on a face is inside.
bool Bounds::contains(Vec3 point) const { return intersects({point, Vec3(0.f)}); }

bool Bounds::intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

Bounds Bounds::merged(const Bounds& other) const {
    return between(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The matrix columns show where the box's own axes land. Adding their absolute values, scaled
    // by the size, gives the full size of the upright box around the turned one: (2, 4, 6) turned
    // by 90 degrees about z becomes (4, 2, 6).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return {Vec3(matrix * Vec4(center, 1.f)), reach};
}

bool approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({1.f, std::abs(a), std::abs(b)}); }

bool approximately(Vec3 a, Vec3 b) { return length_squared(a - b) < shortest_direction * shortest_direction; }

bool is_finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int truncate_to_int(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // The clamp must come before the cast, which is undefined for a value outside int's range. 3e9
    // gives 2147483647.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int round_to_int(double value) { return truncate_to_int(std::nearbyint(value)); }
int floor_to_int(double value) { return truncate_to_int(std::floor(value)); }
int ceil_to_int(double value) { return truncate_to_int(std::ceil(value)); }

float move_towards(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + (to > from ? max_step : -max_step);
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when `max_step` is negative: equal points would then fail the
    // first test and divide by zero.
    return distance <= max_step || distance == 0.f ? to : from + (to - from) * (max_step / distance);
}

float linear_to_srgb(float value) {
    if (value <= 0.f) return 0.f;
    return value <= .0031308f ? 12.92f * value : 1.055f * std::pow(value, 1.f / 2.4f) - .055f;
}

float wrap_angle(float degrees) {
    // Rounding down, not toward zero, brings negative angles up: -90 becomes -90 + 360 = 270.
    const float wrapped = degrees - 360.f * std::floor(degrees / 360.f);
    // A tiny negative angle such as -1e-6 is rounded to 360 by the addition and must read 0. NaN
    // and infinity fail the tests too and give 0.
    return wrapped >= 0.f && wrapped < 360.f ? wrapped : 0.f;
}

float delta_angle(float from, float to) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = wrap_angle(to - from);
    return turn > 180.f ? turn - 360.f : turn;
}

Vec3 normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > shortest_direction && std::isfinite(length) ? v / length : Vec3(0.f);
}

Vec2 normalized(Vec2 v) { return normalized(Vec3(v, 0.f)); }

float angle_between(Vec3 a, Vec3 b) {
    if (a == Vec3(0.f) || b == Vec3(0.f)) return 0.f;
    // atan2 keeps its precision near 0 and 180 degrees, where an arc cosine loses it, and the
    // vectors need not have unit length.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * to_degrees;
}

Vec3 rotate_towards(Vec3 from, Vec3 to, float max_radians) {
    const Vec3 start = normalized(from), goal = normalized(to);
    if (start == Vec3(0.f) || goal == Vec3(0.f)) return from;
    if (angle_between(start, goal) * to_radians <= max_radians) return goal * glm::length(from);
    return glm::angleAxis(max_radians, turning_axis(start, goal)) * from;
}

Quat from_euler(Vec3 degrees) {
    const Vec3 half = degrees * (to_radians * .5f);
    const Vec3 s = glm::sin(half), c = glm::cos(half);
    // The product of the turns about y, x and z, multiplied out.
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
            c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 to_euler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // How much of the turned forward axis is horizontal; near zero when it points straight up or
    // down.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 angles(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, yaw and roll are one turn: it is all given to the yaw.
    if (level < 1e-5) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0.};
    const auto read_back = [](double radians) {
        const auto degrees = static_cast<float>(radians * 180. / std::numbers::pi);
        // Without this, rounding noise of -0.00005 would wrap to almost 360.
        return std::abs(degrees) < 1e-4f ? 0.f : wrap_angle(degrees);
    };
    return {read_back(angles.x), read_back(angles.y), read_back(angles.z)};
}

Quat angle_axis(float degrees, Vec3 about) {
    const Vec3 unit = normalized(about);
    return unit == Vec3(0.f) ? Quat() : glm::angleAxis(degrees * to_radians, unit);
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = normalized(forward);
    if (ahead == Vec3(0.f)) return {};
    const Vec3 right = normalized(glm::cross(up, ahead));
    // Here `up` is parallel to the direction and fixes no right side, so the shortest turn from
    // forward is taken.
    if (right == Vec3(0.f)) return from_to_rotation(axis::forward, ahead);
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

Quat from_to_rotation(Vec3 from, Vec3 to) {
    const Vec3 start = normalized(from), goal = normalized(to);
    return angle_axis(angle_between(start, goal), turning_axis(start, goal));
}

}  // namespace engine
