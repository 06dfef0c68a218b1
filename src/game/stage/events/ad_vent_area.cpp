/*
 * Decides when a floor area fires and how many runs it has left. checkNow2D answers for the
 * current frame. After a firing the caller uses addRemainRunCount, which adjusts the count and, if
 * runs are left, arms a wait during which checkNow2D stays false until the player leaves or the
 * time runs out.
 */
#include "game/stage/events/ad_vent_area.h"

#include "game/foundation/hub/game_control.h"
#include "game/stage/events/ad_vent.h"

namespace vorn {

REGISTER_COMPONENT(ADVentArea)

void ADVentArea::initArea() {
    resetShapeAndCount();
    if (check_type == CHECK_TYPE::AUTO) areaAutoSet();
}

void ADVentArea::initArea(Ref<ADVent> event, int run_count, CHECK_TYPE check, Vec3 origin, Vec3 half_size,
                          AREA_ACT act) {
    linked_advent = event;
    total_run_count = run_count;
    check_type = check;
    origin_coord = origin;
    check_r = half_size;
    _area_act = act;
    resetShapeAndCount();
}

void ADVentArea::resetShapeAndCount() {
    _remain_run_count = total_run_count;
    fit_corners_to_half_sizes();
    _need_distance_check = false;
}

// With total_run_count 2, adding -1 leaves 1 and arms the wait; the next -1 leaves 0 and returns
// true. A negative total leaves the count alone and never returns true.
bool ADVentArea::addRemainRunCount(int add) {
    const bool is_endless = total_run_count < 0;
    if (!is_endless) _remain_run_count += add;
    const bool is_used_up = !is_endless && _remain_run_count <= 0;
    if (!is_used_up) _need_distance_check = true;
    return is_used_up;
}

bool ADVentArea::checkNow2D(Vec3 position) {
    if (!_need_distance_check) {
        // Refilled on each idle frame, so a wait starts with the full 1.5 seconds.
        _remain_recheck_tick = RECHECK_TICK;
        return check_type != CHECK_TYPE::AUTO && contains(position);
    }
    // The frame that ends the wait still returns false, so a player who stays inside can trigger
    // the area on the following frame at the earliest.
    _remain_recheck_tick -= GameControl::frame_tick;
    if (_remain_recheck_tick < 0.f || !contains(position)) {
        _need_distance_check = false;
        _remain_recheck_tick = -1.f;
    }
    return false;
}

bool ADVentArea::contains(Vec3 position) const {
    switch (check_type) {
        case CHECK_TYPE::ROUND: return isInRound2D(position);
        case CHECK_TYPE::RECT: return isInRect2D(position);
        default: return true;
    }
}

bool ADVentArea::isInRound2D(float factor, Vec3 position) const {
    const Vec3 offset = glm::abs(position - origin_coord);
    return offset.x <= check_r.x * factor && offset.z <= check_r.z * factor;
}

bool ADVentArea::isInRect2D(float factor, Vec3 position) const {
    // The margin goes on both sides: corners at 0 and 4 with factor 1.5 give a margin of 2, so -2
    // to 6 counts as inside.
    const Vec3 margin = (_rect_e - _rect_s) * (factor - 1.f);
    const Vec3 low = _rect_s - margin, high = _rect_e + margin;
    return position.x >= low.x && position.x <= high.x && position.z >= low.z && position.z <= high.z;
}

}  // namespace vorn
