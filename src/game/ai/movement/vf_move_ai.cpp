/*
 * Walks an object over a voxel field toward a final target, one step for each moveRun call. The
 * current target is what it heads for now: a copy of the final one, or a way point on a detour.
 * Without a current target, a call only copies the final one, so walking begins with the next
 * call. An obstacle can put a way point in its place, and reaching that point copies the final
 * target again. Arrivals, obstacles and missing ground are reported through the owner's hooks.
 */
#include "game/ai/movement/vf_move_ai.h"

#include "game/ai/ground.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

REGISTER_COMPONENT(VFMoveAI)

namespace {

using TYPE = VFMoveAI::Target::TYPE;

float manhattan_distance(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }

/// One step from `from` toward `to`, when `distance` is the whole way.
Vec3 stepped(Vec3 from, Vec3 to, float distance, float step) { return from + flattened(to - from) / distance * step; }

}  // namespace

void VFMoveAI::Target::setTarget(Ref<Object> target, float radius) {
    _type = TYPE::GO;
    go = target;
    _r = radius;
}

void VFMoveAI::Target::setCoord(Vec3 position, float radius) {
    _type = TYPE::COORD;
    coord = position;
    _r = radius;
}

void VFMoveAI::Target::setVFIdx(int building_uid, Vec3 position, float radius) {
    setCoord(position, radius);
    // Set after setCoord, which would otherwise leave the type at COORD.
    _type = TYPE::VF_IDX;
    vf_idx = building_uid;
}

void VFMoveAI::Target::setWayPoint(const VFWayPoint& point, float radius) {
    setCoord(point.local_pos(), radius);
    _type = TYPE::WY_POINT;
    // Only the address is kept, so the point must outlive this target.
    way_point = &point;
    way_ponint_idx.y = 0;
    point.getIDX(way_ponint_idx.x, way_ponint_idx.z);
}

// Resets the targets only; the hooks, the field and the remembered goal stay.
void VFMoveAI::init() { _cur_target = _final_target = {}; }

void VFMoveAI::setVoxelField(Ref<VoxelField> field) {
    // The stored addresses point into the old field's way points, so they are dropped when the
    // field changes. The targets' types and coordinates stay.
    if (field != _field) _cur_target.way_point = _final_target.way_point = nullptr;
    _field = field;
}

void VFMoveAI::setFinalTarget(int building_uid, Vec3 position, float radius) {
    // The current target keeps its own copy of the earlier goal until it is next replaced, so a
    // detour under way is finished first.
    _final_target.setVFIdx(building_uid, position, radius);
}

void VFMoveAI::clearFinalTarget() {
    stop();
    // Forgotten too, so that the next detour does not mistake a new goal for one that has moved.
    _remember_final_target.reset();
}

void VFMoveAI::setCallbackArriveFinalTarget(int code, delegateArriveToTarget hook) {
    _callback_arrive_code = code;
    _callback_arrive_to_target = std::move(hook);
}

void VFMoveAI::setCallbackObstructed(int code, delegateObstructed hook) {
    _callback_obstructed_code = code;
    _callback_obstructed = std::move(hook);
}

void VFMoveAI::setCallbackNoGround(int code, delegateNoGround hook) {
    _callback_no_ground_code = code;
    _callback_no_ground = std::move(hook);
}

void VFMoveAI::setCallbackArriveOther(delegateArriveToOther hook) {
    _callback_arrive_to_other = std::move(hook);
    resetOtherPlace();
}

void VFMoveAI::moveRun(float step) {
    // World positions are recorded before and after the step, while the steps themselves work in
    // local coordinates.
    _old_coord = object().position();
    switch (_cur_target._type) {
        case TYPE::NONE: setCurTargetToFinal(); break;
        case TYPE::COORD: step_to_coord(step); break;
        case TYPE::GO: Log::error("[NEED] coding: ??? {}", object().name()); break;
        case TYPE::VF_IDX: step_to_building(step); break;
        case TYPE::WY_POINT: step_to_way_point(step); break;
    }
    _cur_coord = object().position();
}

void VFMoveAI::setCurTargetToFinal() {
    // The last way point is kept: the next detour goes on from it.
    const VFWayPoint* last_way_point = _cur_target.way_point;
    _cur_target = _final_target;
    if (_cur_target._type != TYPE::WY_POINT) _cur_target.way_point = last_way_point;
}

void VFMoveAI::step_to_coord(float step) {
    const Vec3 from = object().local_position();
    // Besides ending the walk, this keeps a distance of zero from reaching the division in
    // stepped.
    if (checkThisTargetArrived(_final_target, from, step)) return arrive();

    const float distance = ground_distance(from, _final_target.coord);
    const Vec3 next = stepped(from, _final_target.coord, distance, step);
    // Tested again for the new position, so the arrival is reported in the same call that reaches
    // the goal.
    if (checkThisTargetArrived(_final_target, next, step)) {
        move_to(next);
        return arrive();
    }

    const int id = _field->represent_id_at(next);
    // The object stays where it is and keeps its targets.
    if (id == GMap::OUT) return _callback_no_ground(_callback_no_ground_code);
    // Other negative ids are open floor; ids from 0 up stand for something in the way.
    if (id < 0) return move_to(next);

    _callback_obstructed(_callback_obstructed_code, id);
    const bool has_detour = start_detour(id, from, next, 2.f * step);
    move_to(has_detour ? stepped(from, _cur_target.coord, distance, step) : next);
}

bool VFMoveAI::start_detour(int obstacle_id, Vec3 from, Vec3 blocked, float radius) {
    // On the last way point, the search goes on from that point to its successor. Elsewhere, it
    // picks a corner of the obstacle as the way in.
    const VFWayPoint* corner = IsStandOnThisWay(_cur_target.way_point, blocked, radius)
                                   ? searchNearestWayPointBySettleID(*_cur_target.way_point)
                                   : searchNearestWayPointBySettleID(obstacle_id, from);
    // Without a usable corner, the nearest open way point of the field has to do.
    if (!corner) return searchNearestWayPointAndGoToFinal(blocked, radius);
    _cur_target.setWayPoint(*corner, radius);
    return true;
}

void VFMoveAI::step_to_way_point(float step) {
    const Vec3 from = object().local_position();
    const float distance = ground_distance(from, _cur_target.coord);
    // Within two steps the object is put exactly on the point, so it cannot swing to and fro
    // across it: with a step of 0.1, this happens from 0.2 away.
    if (distance > 2.f * step) return move_to(stepped(from, _cur_target.coord, distance, step));
    move_to(_cur_target.coord);
    setCurTargetToFinal();
}

void VFMoveAI::step_to_building(float step) {
    const Vec3 from = object().local_position();
    const float distance = ground_distance(from, _cur_target.coord);
    if (checkThisTargetArrived(_cur_target, from, step)) return close_in_on_building(from, distance, step);

    const Vec3 next = stepped(from, _cur_target.coord, distance, step);
    int x = 0, z = 0, id = 0;
    if (!_field->getMapXYInfoByLocal(next.x, next.z, x, z, id)) {
        return _callback_no_ground.take()(_callback_no_ground_code);
    }

    move_to(next);
    // Another building is in the way: report it, then head for a way point. The goal's own
    // building is no obstacle, and touching any of its cells counts as arrival.
    if (id >= 0 && id != _cur_target.vf_idx) {
        _callback_obstructed(_callback_obstructed_code, id);
        _callback_arrive_to_other = nullptr;
        searchNearestWayPointAndGoToFinal(next, 2.f * step);
    } else if (id >= 0 && id == _final_target.vf_idx) {
        arrive();
        _callback_arrive_to_other = nullptr;
    } else if (_callback_arrive_to_other && checkOtherPlace(x, z)) {
        _callback_arrive_to_other();
    }
}

void VFMoveAI::close_in_on_building(Vec3 from, float distance, float step) {
    // The arrival test also accepts a distance of up to one step, so the radius is checked on its
    // own here: with a radius of 0.2 and a step of 0.5, a distance of 0.4 leads to a way point
    // instead.
    if (distance > _final_target._r) {
        searchNearestWayPointAndGoToFinal(from, 2.f * step);
        return;
    }
    // Here the step is a share of the remaining way: from 2 away, a step of 0.1 moves 0.2. Unlike
    // in arrive, the targets stay set.
    move_to(from + (_cur_target.coord - from) * step);
    report_arrival();
    _callback_arrive_to_other = nullptr;
}

void VFMoveAI::stop() {
    _cur_target.setNone();
    _final_target.setNone();
}

void VFMoveAI::arrive() {
    // Cleared before the hook runs, so a target that the hook sets is kept.
    stop();
    report_arrival();
}

void VFMoveAI::report_arrival() {
    _callback_arrive_to_target(_callback_arrive_code);
    _callback_arrive_to_target = nullptr;
}

void VFMoveAI::move_to(Vec3 position) {
    // Only x and z are taken over; the object keeps its own height.
    object().set_local_position({position.x, object().local_position().y, position.z});
}

bool VFMoveAI::checkThisTargetArrived(const Target& target, Vec3 position, float step) {
    // A step longer than the radius widens the test, so that a fast walker does not stride over a
    // small target: a radius of 0.1 with a step of 0.5 accepts 0.5.
    return ground_distance(position, target.coord) <= std::max(target._r, step);
}

bool VFMoveAI::IsStandOnThisWay(const VFWayPoint* point, Vec3 position, float radius) {
    return point && ground_distance(point->local_pos(), position) <= radius;
}

bool VFMoveAI::checkOtherPlace(int x_idx, int z_idx) {
    // A negative old index means that no earlier cell is known, so the first cell is only
    // recorded. After that, going from (3, 4) to (3, 5) counts as a change.
    const bool has_changed = old_x_idx >= 0 && old_z_idx >= 0 && (x_idx != old_x_idx || z_idx != old_z_idx);
    old_x_idx = x_idx;
    old_z_idx = z_idx;
    return has_changed;
}

bool VFMoveAI::searchNearestWayPointAndGoToFinal(Vec3 position, float radius) {
    const VFWayPoint* point = _field->searchNearestOpenedVFWayPoint(position.x, position.z);
    // When the object already stands at the nearest point, its successor toward the goal is taken;
    // otherwise the detour would lead to where it is.
    if (point && within_square(point->local_pos(), position, radius)) {
        point = GMap::searchNextWayPoint(point, _final_target.coord.x, _final_target.coord.z);
    }
    // When none is found, the current target stays as it was and the caller gets false.
    if (point) _cur_target.setWayPoint(*point, radius);
    return point != nullptr;
}

const VFWayPoint* VFMoveAI::searchNearestWayPointBySettleID(const VFWayPoint& standing_on) {
    const Vec3 goal = _final_target.coord;
    // The first call has nothing to compare with and only stores the goal, so it searches by the
    // object's facing.
    const bool has_goal_moved = _remember_final_target && !approximately(*_remember_final_target, goal);
    _remember_final_target = goal;
    // Only a goal that has moved is a reason to turn back.
    return has_goal_moved ? GMap::searchNextWayPointNoDist(&standing_on, goal.x, goal.z)
                          : GMap::searchNextWayPointNoDist(&standing_on, object().forward(), goal.x, goal.z);
}

const VFWayPoint* VFMoveAI::searchNearestWayPointBySettleID(int obstacle_id, Vec3 position) const {
    const auto way_from = [](Vec3 start, const VFWayPoint* point) {
        return manhattan_distance(start, point->local_pos());
    };
    const Vec3i cell = _field->getIndexByLocalXZCoord(position.x, 0.f, position.z);

    // Of the two nearest corners that can be walked to, the one nearer the goal.
    const VFWayPoint* first = nullptr;
    const VFWayPoint* second = nullptr;
    for (const VFWayPoint* corner : _field->getWayPointConner(obstacle_id, cell.x, cell.z)) {
        // Reachability is judged by one sample, halfway to the corner: an id of 0 or more there
        // rules the corner out.
        if (!corner || _field->represent_id_at((corner->local_pos() + position) / 2.f) >= 0) continue;
        if (!second) {
            (first ? second : first) = corner;
            continue;
        }
        // A reference to the slot itself, so the assignment below replaces the corner held there.
        // With corners at 4 and 7, a new one at 5 takes the place of the 7.
        const VFWayPoint*& farther = way_from(position, first) > way_from(position, second) ? first : second;
        if (way_from(position, corner) < way_from(position, farther)) farther = corner;
    }
    // Covers a single candidate as well as none, when the result is null.
    if (!second) return first;
    return way_from(_final_target.coord, first) < way_from(_final_target.coord, second) ? first : second;
}

}  // namespace vorn
