#pragma once

#include "game/prelude.h"

namespace vorn {

/// Curves and plane geometry. A curve's parameter is never clamped.
struct MathUtil {
    static constexpr float halfPI = pi / 2.f;
    static constexpr float twoPI = pi * 2.f;

    /// Fast start, slow end.
    static float getAccelNormalizeForward(float point) { return std::sin(halfPI * point); }
    /// Rises to 1 at 0.5 and falls back to 0.
    static float getAccelNormalizeForward_boomerang(float point) { return std::sin(point * pi); }
    /// Falls from 1 to 0.
    static float getAccelNormalizeBackward(float point) { return std::cos(halfPI * point); }

    template <class Point>
    static Point BezierQuadratic(Point start, Point control, Point end, float t) {
        const float rest = 1.f - t;
        return rest * rest * start + 2.f * t * rest * control + t * t * end;
    }
    template <class Point>
    static Point BezierCubic(Point start, Point start_tangent, Point end_tangent, Point end, float t) {
        const Point a = -start + 3.f * (start_tangent - end_tangent) + end;
        const Point b = 3.f * (start + end_tangent) - 6.f * start_tangent;
        const Point c = 3.f * (start_tangent - start);
        return ((a * t + b) * t + c) * t + start;
    }

    /// Falls by `gravity` t^2, not by half of it, and stays at the origin's z.
    static Vec3 GetParabolicTrajectory(Vec3 origin, float t, float gravity, Vec3 velocity);
    static Vec3 GetParabolicTrajectory3D(Vec3 origin, float t, float gravity, Vec3 velocity);

    static float getNegativeAngle(float angle);
    static int CompareAsc(int x, int y) { return y - x; }
    /// These two leave `rotation` alone, and answer false, when the points coincide.
    static bool ChangeRot(Quat& rotation, Vec3 from_direction, Vec3 start, Vec3 end);
    static bool ChangeRotByUp(Quat& rotation, Vec3 start, Vec3 end, Vec3 forward);
    /// The sign of the turn from `from` to `to` about `up`.
    static int AngleDir(Vec3 from, Vec3 to, Vec3 up);
    /// In -180..180; turning from +z toward +x is positive.
    static float GetRotateYAngleToTarget(Vec3 source, Vec3 source_forward, Vec3 target);

    static float getDistance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
    static float getDistance(float sx, float sy, float ex, float ey) { return getDistance(sx - ex, sy - ey); }
    /// To the endless line along the ray.
    static float getDistanceBetweenRay_n_Point(Vec3 ray_origin, Vec3 ray_direction, Vec3 point);

    /// The nearest point of the segment.
    template <class Point>
    static Point ProjectPointLine(Point point, Point line_start, Point line_end) {
        Point direction = line_end - line_start;
        const float length = glm::length(direction);
        if (length > 1e-6f) direction /= length;
        return line_start + direction * std::clamp(glm::dot(direction, point - line_start), 0.f, length);
    }
    template <class Point>
    static float getDistancePointLine(Point& nearest, Point point, Point line_start, Point line_end) {
        nearest = ProjectPointLine(point, line_start, line_end);
        return glm::distance(point, nearest);
    }
    template <class Point>
    static float getDistancePointLine(Point point, Point line_start, Point line_end) {
        return glm::distance(point, ProjectPointLine(point, line_start, line_end));
    }

    /// The number of points in which the endless line meets the circle; an intersection that is not there is zero.
    static int BetweenLineAndCircle(Vec2 center, float radius, Vec2 point1, Vec2 point2, Vec2& intersection1,
                                    Vec2& intersection2);
};

}  // namespace vorn
