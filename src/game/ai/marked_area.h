#pragma once

#include "game/prelude.h"

namespace vorn {

/// A patch of floor in the frame of the object's parent, given in numbers or laid out with child markers.
class MarkedArea : public Component {
    COMPONENT(MarkedArea, Component)

    /// AUTO takes the shape from the markers: ROUND from one, RECT from two. ROUND is tested as a square.
    ENUM(CHECK_TYPE, AUTO = -1, ROUND, RECT);

    CHECK_TYPE check_type = CHECK_TYPE::AUTO;
    Vec3 origin_coord;
    Vec3 check_r;  // half sizes
    std::vector<Ref<Object>> check_r_go;
    FIELDS(check_type, origin_coord, check_r, check_r_go)

    /// Changes nothing without markers.
    void areaAutoSet();

protected:
    void fit_corners_to_half_sizes();

    Vec3 _rect_s;
    Vec3 _rect_e;
};

}  // namespace vorn
