#pragma once

#include "game/ai/marked_area.h"
#include "game/prelude.h"

namespace vorn {

class ADVent;

/// A patch of floor that starts an event when the player walks in. Positions are local to the stage; y is ignored.
class ADVentArea : public MarkedArea {
    COMPONENT(ADVentArea, MarkedArea)

    ENUM(AREA_ACT, UNKNOWN = -1, ACT = 0, NOT_ACT = 1, FINISHED = 2);

    /// Seconds until the area fires again for a player who stays inside.
    static constexpr float RECHECK_TICK = 1.5f;

    Ref<ADVent> linked_advent;
    int total_run_count = 1;  // negative: without limit

    AREA_ACT area_act() const { return _area_act; }
    void setAreaAct(AREA_ACT act) { _area_act = act; }
    int remain_run_count() const { return _remain_run_count; }
    Vec3 center() const { return (_rect_s + _rect_e) * .5f; }

    void initArea();
    void initArea(Ref<ADVent> event, int run_count, CHECK_TYPE check, Vec3 origin, Vec3 half_size, AREA_ACT act);
    /// True when the area is used up.
    bool addRemainRunCount(int add);
    /// Whether the area fires now. Call it once a frame: it counts the wait after a firing down.
    bool checkNow2D(Vec3 position);

    bool isInRound2D(Vec3 position) const { return isInRound2D(1.f, position); }
    bool isInRect2D(Vec3 position) const { return isInRect2D(1.f, position); }
    bool isInRound2D(float factor, Vec3 position) const;
    bool isInRect2D(float factor, Vec3 position) const;

private:
    void resetShapeAndCount();
    bool contains(Vec3 position) const;

    AREA_ACT _area_act = AREA_ACT::UNKNOWN;
    FIELDS(_area_act, linked_advent, total_run_count)

    int _remain_run_count = 0;
    bool _need_distance_check = false;
    float _remain_recheck_tick = -1.f;
};

}  // namespace vorn
