#pragma once

#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// Carries its object up a widening spiral.
class Whirlwind : public TweenEffect {
    COMPONENT(Whirlwind, TweenEffect)

    bool loop = false;
    float max_radius = 50.f;
    float max_height = 200.f;
    int num_of_rotations = 3;
    FIELDS(loop, max_radius, max_height, num_of_rotations)

private:
    bool begin() override;
    void apply(float factor) override;
    void RunStop() override { replay_or_complete_when_childless(loop); }
};

/// Gives the line renderer on its object a shape, once.
class LineShape : public Component {
    COMPONENT(LineShape, Component)

    int segments = 0;
    FIELDS(segments)

protected:
    /// `along` runs from 0 at the first vertex to 1 at the last.
    virtual Vec3 vertex(float along) const = 0;
    /// How far a spiral has grown: it stops one step short of its full size.
    float growth(float along) const { return along * static_cast<float>(segments) / static_cast<float>(segments + 1); }

private:
    void on_start() override { CreatePoints(); }
    void CreatePoints() const;
};

/// An ellipse in the xy plane.
class CircleLine : public LineShape {
    COMPONENT(CircleLine, LineShape)

    float xradius = 0.f;
    float yradius = 0.f;
    FIELDS(xradius, yradius)

private:
    Vec3 vertex(float along) const override;
};

/// A spiral in the xy plane.
class WhirlwindLine : public LineShape {
    COMPONENT(WhirlwindLine, LineShape)

    WhirlwindLine() { segments = 20; }

    float max_radius = 100.f;
    int num_of_rotations = 1;
    FIELDS(max_radius, num_of_rotations)

protected:
    Vec3 vertex(float along) const override;
};

/// A rising spiral.
class WhirlwindLine3D : public WhirlwindLine {
    COMPONENT(WhirlwindLine3D, WhirlwindLine)

    WhirlwindLine3D();

    float max_height = 200.f;
    FIELDS(max_height)

private:
    Vec3 vertex(float along) const override;
};

}  // namespace vorn
