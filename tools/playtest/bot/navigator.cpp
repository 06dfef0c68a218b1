/*
 * Searches the stage's grid outward from one start, then answers questions about ways, places and
 * sight from the result. The search runs once, in the constructor, so a start that has moved or a
 * map that has changed needs a new Navigator. Visits are stored in order of steps, each with the
 * index of the one it came from, which lets a way be followed back from any goal.
 */
#include "playtest/bot/navigator.h"

#include "game/stage/map/g_map.h"

namespace playtest {

namespace {

constexpr float probe_spacing = .15f;

}  // namespace

Navigator::Navigator(const GMap& map, Vec3 start) : map_(map), start_(start), visits_{{cell_at(start), 0, 0}} {
    std::vector<bool> is_seen(static_cast<std::size_t>(map.map_grid_count.x * map.map_grid_count.z));
    // The list is both queue and result, and grows while it is walked. That is why visits are
    // named by index: a reference would not survive a push_back.
    for (std::size_t i = 0; i < visits_.size(); ++i) {
        for (const Vec2i& offset : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
            const Vec2i cell = visits_[i].cell + offset;
            if (!GMap::is_walkable(map.getMapRepresentId(cell.x, 0, cell.y))) continue;
            // For a vector of bools, auto gives a proxy and not a copy, so setting it below marks
            // the cell itself. A plain bool would leave the cell unmarked and the search would not
            // end.
            auto seen = is_seen[cell.y * map.map_grid_count.x + cell.x];
            if (!seen) visits_.push_back({cell, visits_[i].steps + 1, i});
            seen = true;
        }
    }
}

Vec2i Navigator::cell_at(Vec3 position) const {
    // The y of a cell holds the grid's z.
    const Vec3i index = map_.getIndexByLocalXZCoord(position.x, 0.f, position.z);
    return {index.x, index.z};
}

Vec3 Navigator::centre_of(Vec2i cell) const { return flattened(map_.mapLocalCoord(cell.x, 0, cell.y)); }

const Navigator::Visit* Navigator::visit_at(Vec3 position) const {
    const auto found = std::ranges::find(visits_, cell_at(position), &Visit::cell);
    return found == visits_.end() ? nullptr : &*found;
}

std::optional<int> Navigator::steps_to(Vec3 goal) const {
    const Visit* visit = visit_at(goal);
    return visit ? std::optional(visit->steps) : std::nullopt;
}

std::optional<Vec3> Navigator::vantage_on(Vec3 goal, float range, std::optional<Vec3> away_from, float by) const {
    for (const Visit& visit : visits_) {
        const Vec3 place = centre_of(visit.cell);
        if (glm::distance(place, flattened(goal)) > range) continue;
        if (away_from && glm::distance(place, *away_from) < by) continue;
        // Nobody stops on the very centre, so a line that only grazes a corner will not do.
        const Vec3 side = glm::cross(normalized(flattened(goal - place)), axis::up) * probe_spacing;
        // As the visits are ordered by steps, the first place that passes is also one of the
        // quickest to reach.
        if (can_see(place, goal) && can_see(place + side, goal) && can_see(place - side, goal)) return place;
    }
    return std::nullopt;
}

Vec3 Navigator::heading_to(Vec3 goal) const {
    const Visit* visit = visit_at(goal);
    if (!visit) return Vec3(0.f);
    // Back along the way from the goal, to the farthest point that is a straight walk away.
    for (; visit->steps > 0 && !can_walk_straight(goal, .12f); visit = &visits_[visit->previous]) {
        goal = centre_of(visit->cell);
    }
    return normalized(flattened(goal - start_));
}

// The start is among the visits, so the list is not empty and the remainder is defined.
Vec3 Navigator::some_place(std::uint64_t choice) const { return centre_of(visits_[choice % visits_.size()].cell); }

bool Navigator::is_open(Vec3 position) const { return GMap::is_walkable(map_.represent_id_at(position)); }

bool Navigator::can_walk_straight(Vec3 goal, float margin) const {
    const Vec3 way = flattened(goal - start_), side = glm::cross(normalized(way), axis::up) * margin;
    // A way of length 1 gets 7 probes, at most .15 apart. A goal at the start gets none and
    // passes.
    const int probes = ceil_to_int(glm::length(way) / probe_spacing);
    for (int probe = 1; probe <= probes; ++probe) {
        const Vec3 point = start_ + way * (static_cast<float>(probe) / static_cast<float>(probes));
        // The sides are not probed at the goal itself, so a goal close to a wall can still be
        // walked to.
        if (!is_open(point) || (probe < probes && !(is_open(point + side) && is_open(point - side)))) return false;
    }
    return true;
}

bool Navigator::can_see(Vec3 from, Vec3 target) const {
    const int target_id = map_.represent_id_at(target);
    const int probes = ceil_to_int(glm::distance(from, target) / probe_spacing);
    for (int probe = 1; probe < probes; ++probe) {
        const int id =
            map_.represent_id_at(glm::mix(from, target, static_cast<float>(probe) / static_cast<float>(probes)));
        // Cells with the target's own id do not hide it, so a building several cells wide is seen
        // past its near edge. NOT_MOVE is excepted, or a target on such a cell would be visible
        // through all others of that kind.
        if (!GMap::is_walkable(id) && (id != target_id || id == GMap::NOT_MOVE)) return false;
    }
    return true;
}

}  // namespace playtest
