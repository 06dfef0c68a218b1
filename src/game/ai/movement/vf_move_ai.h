#pragma once

#include "game/prelude.h"

namespace vorn {

class VFWayPoint;
class VoxelField;

/// Walks a character straight at its target. It plans no path: at an obstacle it follows the outline to the next
/// way point and then tries again. Positions are local to the map, and only x and z count.
class VFMoveAI : public Component {
    COMPONENT(VFMoveAI, Component)

    using delegateArriveToTarget = Callback<void(int code)>;
    using delegateArriveToOther = Callback<void()>;
    using delegateObstructed = Callback<void(int code, int obstacle_id)>;
    using delegateNoGround = Callback<void(int code)>;

    /// A setter leaves the fields that it does not name as they are.
    struct Target {
        ENUM(TYPE, NONE, COORD, GO, VF_IDX, WY_POINT);

        TYPE _type = TYPE::NONE;
        Vec3 coord;
        float _r = 0.f;  // the arrival radius
        Ref<Object> go;
        int vf_idx = -1;  // the uid of a building
        Vec3i way_ponint_idx{-1};
        const VFWayPoint* way_point = nullptr;  // of the mover's field

        void setNone() { _type = TYPE::NONE; }
        void setTarget(Ref<Object> target, float radius);
        void setCoord(Vec3 position, float radius);
        void setVFIdx(int building_uid, Vec3 position, float radius);
        void setWayPoint(const VFWayPoint& point, float radius);
    };

    void init();
    void setVoxelField(Ref<VoxelField> field);

    /// The mover cannot follow an object: it only logs.
    void setFinalTarget(Ref<Object> target, float radius) { _final_target.setTarget(target, radius); }
    void setFinalTarget(Vec3 position, float radius) { _final_target.setCoord(position, radius); }
    void setFinalTarget(int building_uid, Vec3 position, float radius);
    void setFianlTarget(const VFWayPoint& point, float radius) { _final_target.setWayPoint(point, radius); }
    /// Stops at once. The hooks stay.
    void clearFinalTarget();

    /// Fires once.
    void setCallbackArriveFinalTarget(int code, delegateArriveToTarget hook);
    void setCallbackObstructed(int code, delegateObstructed hook);
    void setCallbackNoGround(int code, delegateNoGround hook);
    /// Fires at each new cell on the way to a building.
    void setCallbackArriveOther(delegateArriveToOther hook);
    void resetOtherPlace() { old_x_idx = old_z_idx = -1; }

    /// One frame's movement, by at most `step`. The first frame after a standstill only takes the target.
    void moveRun(float step);

    bool is_moving() const { return _final_target._type != Target::TYPE::NONE; }
    int final_target_vf_uid() const { return _final_target.vf_idx; }
    Vec3 getMovingNormalThisFrame() const { return normalized(_cur_coord - _old_coord); }

private:
    static bool checkThisTargetArrived(const Target& target, Vec3 position, float step);
    static bool IsStandOnThisWay(const VFWayPoint* point, Vec3 position, float radius);

    void setCurTargetToFinal();
    void step_to_coord(float step);
    /// Makes a way point the current target; false when there is none.
    bool start_detour(int obstacle_id, Vec3 from, Vec3 blocked, float radius);
    void step_to_way_point(float step);
    void step_to_building(float step);
    void close_in_on_building(Vec3 from, float distance, float step);
    void stop();
    void arrive();
    void report_arrival();
    void move_to(Vec3 position);
    /// Notes the cell; true when it differs from a known last one.
    bool checkOtherPlace(int x_idx, int z_idx);

    bool searchNearestWayPointAndGoToFinal(Vec3 position, float radius);
    const VFWayPoint* searchNearestWayPointBySettleID(const VFWayPoint& standing_on);
    const VFWayPoint* searchNearestWayPointBySettleID(int obstacle_id, Vec3 position) const;

    delegateArriveToTarget _callback_arrive_to_target;
    delegateArriveToOther _callback_arrive_to_other;
    delegateObstructed _callback_obstructed;
    delegateNoGround _callback_no_ground;
    int _callback_arrive_code = -1;
    int _callback_obstructed_code = -1;
    int _callback_no_ground_code = -1;

    Target _cur_target;
    Target _final_target;
    std::optional<Vec3> _remember_final_target;  // where it was when a way point was last chosen from another
    Ref<VoxelField> _field;
    Vec3 _old_coord;
    Vec3 _cur_coord;
    int old_x_idx = -1;
    int old_z_idx = -1;
};

}  // namespace vorn
