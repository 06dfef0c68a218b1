/*
 * Works out the two opposite corners of a floor patch, from a centre and half sizes or from child
 * markers.
 */
#include "game/ai/marked_area.h"

namespace vorn {

REGISTER_COMPONENT(MarkedArea)

void MarkedArea::fit_corners_to_half_sizes() {
    _rect_s = origin_coord - check_r;
    _rect_e = origin_coord + check_r;
}

void MarkedArea::areaAutoSet() {
    if (check_r_go.empty()) return;
    origin_coord = object().local_position();
    const Vec3 first = check_r_go[0]->local_position();
    if (check_r_go.size() == 1) {
        check_type = CHECK_TYPE::ROUND;
        // The marker's distance becomes the half size on every axis: a marker at (3, 0, 4) gives
        // 5.
        check_r = Vec3(glm::length(first));
        return fit_corners_to_half_sizes();
    }

    const Vec3 second = check_r_go[1]->local_position();
    check_type = CHECK_TYPE::RECT;
    // Sorting each axis lets the markers stand at either pair of opposite corners.
    _rect_s = origin_coord + glm::min(first, second);
    _rect_e = origin_coord + glm::max(first, second);
}

}  // namespace vorn
