/*
 * Evaluates thrown paths, turns pairs of points into rotations, and measures angles and distances
 * to lines. The rotation setters get their direction from direction_between, whose empty result
 * makes them leave the caller's rotation alone. The signed yaw joins an angle with the sign from
 * AngleDir. No state is kept between calls.
 */
#include "game/foundation/util/math_util.h"

#include "game/foundation/util/log_cat.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

namespace {

std::optional<Vec3> direction_between(std::string_view caller, Vec3 start, Vec3 end) {
    const Vec3 direction = normalized(end - start);
    if (direction != Vec3()) return direction;
    LogCat::log(caller, fmt::format("start_pos: {}, end_pos: {}, normal: {}", vector_text(start), vector_text(end),
                                    vector_text(direction)));
    Log::error("{}> What happened?", caller);
    return std::nullopt;
}

}  // namespace

Vec3 MathUtil::GetParabolicTrajectory(Vec3 origin, float t, float gravity, Vec3 velocity) {
    return GetParabolicTrajectory3D(origin, t, gravity, {velocity.x, velocity.y, 0.f});
}

Vec3 MathUtil::GetParabolicTrajectory3D(Vec3 origin, float t, float gravity, Vec3 velocity) {
    // With gravity 5 the drop after t = 2 is 20, on top of the straight motion.
    return origin + velocity * t - axis::up * (gravity * t * t);
}

// Positive angles land above -360 and up to 0: 90 gives -270, 370 gives -350. Others pass through,
// so -400 stays -400.
float MathUtil::getNegativeAngle(float angle) { return angle > 0.f ? angle - 360.f * std::ceil(angle / 360.f) : angle; }

bool MathUtil::ChangeRot(Quat& rotation, Vec3 from_direction, Vec3 start, Vec3 end) {
    const auto direction = direction_between("ChangeRot", start, end);
    if (direction) rotation = from_to_rotation(from_direction, *direction);
    return direction.has_value();
}

bool MathUtil::ChangeRotByUp(Quat& rotation, Vec3 start, Vec3 end, Vec3 forward) {
    const auto direction = direction_between("ChangeRotByUp", start, end);
    if (direction) rotation = look_rotation(forward, *direction);
    return direction.has_value();
}

int MathUtil::AngleDir(Vec3 from, Vec3 to, Vec3 up) {
    const float turn = glm::dot(glm::cross(from, to), up);
    return (turn > 0.f) - (turn < 0.f);
}

float MathUtil::GetRotateYAngleToTarget(Vec3 source, Vec3 source_forward, Vec3 target) {
    const Vec3 from = flattened(source_forward);
    const Vec3 to = flattened(target - source);
    const float angle = angle_between(from, to);
    // Sign 0, for a target straight ahead or exactly behind, leaves the angle positive.
    return AngleDir(from, to, axis::up) < 0 ? -angle : angle;
}

float MathUtil::getDistanceBetweenRay_n_Point(Vec3 ray_origin, Vec3 ray_direction, Vec3 point) {
    const Vec3 to_point = point - ray_origin;
    // Length 5 at 30 degrees gives 2.5.
    return glm::length(to_point) * std::sin(angle_between(ray_direction, to_point) * to_radians);
}

int MathUtil::BetweenLineAndCircle(Vec2 center, float radius, Vec2 point1, Vec2 point2, Vec2& intersection1,
                                   Vec2& intersection2) {
    constexpr double tolerance = 1e-7;
    intersection1 = intersection2 = {};
    // Solves a s^2 + b s + c = 0 for point1 + along * s. Radius 5 around the origin and a line
    // from (-10, 3) to (10, 3) give s = 0.7 and 0.3, hence (4, 3) and (-4, 3).
    const Vec2 along = point2 - point1;
    const Vec2 from_center = point1 - center;
    const float a = glm::dot(along, along);
    const float b = 2.f * glm::dot(from_center, along);
    const float c = glm::dot(from_center, from_center) - radius * radius;
    const float discriminant = b * b - 4.f * a * c;
    // Coinciding points make a zero, which point_at would divide by.
    if (a <= tolerance || discriminant < -tolerance) return 0;

    const auto point_at = [&](float root) { return point1 + along * ((-b + root) / (2.f * a)); };
    if (discriminant < tolerance) {
        intersection1 = point_at(0.f);
        return 1;
    }
    intersection1 = point_at(std::sqrt(discriminant));
    intersection2 = point_at(-std::sqrt(discriminant));
    return 2;
}

}  // namespace vorn
