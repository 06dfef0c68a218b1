#pragma once

#include "game/prelude.h"

namespace vorn {

/// Pins its object at distances from the edges of an orthographic camera's view. Flag one edge of each axis: an axis
/// without a flag drifts by the camera's position at every call.
class WAnchor : public Component {
    COMPONENT(WAnchor, Component)

    Ref<Camera> cam;
    bool left = false, right = false, top = false, bottom = false;
    float left_dist = 0.f, right_dist = 0.f, top_dist = 0.f, bottom_dist = 0.f;
    FIELDS(cam, left, left_dist, right, right_dist, top, top_dist, bottom, bottom_dist)

    void setAnchorCoord();
    Vec3 coord() const { return _coord; }

    /// Each computes its axis of `coord`, if it is flagged, without moving the object.
    void setLeft();
    void setRight();
    void setTop();
    void setBottom();

private:
    void on_start() override { setAnchorCoord(); }

    Vec3 _coord;
    float size_half_w = 0.f;
    float size_half_h = 0.f;
};

}  // namespace vorn
