#pragma once

#include "game/prelude.h"

namespace vorn {

/// The ground that an enemy guards, in the frame of the object's parent.
class AreaChecker : public Component {
    COMPONENT(AreaChecker, Component)

    /// AUTO takes the shape from the markers: ROUND from one, RECT from two. ROUND is tested as a square.
    ENUM(CHECK_TYPE, AUTO = -1, ROUND, RECT);

    CHECK_TYPE check_type = CHECK_TYPE::AUTO;
    Vec3 origin_coord;
    Vec3 check_r;  // half sizes
    std::vector<Ref<Object>> check_r_go;
    FIELDS(check_type, origin_coord, check_r, check_r_go)

    void initArea();
    bool checkNow2D(Vec3 point) const;
    bool isInRound2D(Vec3 point) const;
    bool isInRect2D(Vec3 point) const;

private:
    void on_start() override { initArea(); }
    void fit_corners_to_half_sizes();
    void areaAutoSet();

    Vec3 _rect_s;
    Vec3 _rect_e;
};

}  // namespace vorn
