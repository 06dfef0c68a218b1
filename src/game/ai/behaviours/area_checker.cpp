/*
 * Decides whether a point lies in the guarded area, looking at x and z only. initArea() has to run
 * first, since it fits the corners and settles an AUTO type into one that checkNow2D can test.
 */
#include "game/ai/behaviours/area_checker.h"

namespace vorn {

REGISTER_COMPONENT(AreaChecker)

void AreaChecker::initArea() {
    fit_corners_to_half_sizes();
    if (check_type == CHECK_TYPE::AUTO) areaAutoSet();
}

bool AreaChecker::checkNow2D(Vec3 point) const {
    switch (check_type) {
        case CHECK_TYPE::ROUND: return isInRound2D(point);
        case CHECK_TYPE::RECT: return isInRect2D(point);
        case CHECK_TYPE::AUTO:
            Log::error("[CHECK THIS] initArea() should be call first! {}, enalbe({}) acitve: {}", enum_name(check_type),
                       is_enabled(), object().is_active());
            return false;
    }
    Log::error("[NEED] coding: {}", enum_name(check_type));
    return false;
}

// Each axis is tested alone, edges included: origin x 5 and check_r.x 2 accept 3 to 7.
bool AreaChecker::isInRound2D(Vec3 point) const {
    return std::abs(point.x - origin_coord.x) <= check_r.x && std::abs(point.z - origin_coord.z) <= check_r.z;
}

bool AreaChecker::isInRect2D(Vec3 point) const {
    return point.x >= _rect_s.x && point.x <= _rect_e.x && point.z >= _rect_s.z && point.z <= _rect_e.z;
}

}  // namespace vorn
