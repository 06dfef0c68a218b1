/*
 * Walks the manager's lists of characters, boxes and buildings to find those that a side can fight
 * or aim at. The First and Next pairs keep their place in _search_key or _search_box_key, and the
 * character walks share one cursor, so a second walk begun inside a first one would move it.
 * Searches that return a SearchFront judge one candidate at a time: searchMyFrontGunCh by angle
 * through IsMyFront, the searchTarget_ ones by distance through weigh() and IsMyRange. They stop
 * early on a match that is good enough or when their search budget is spent.
 */
#include <limits>

#include "game/ai/ai_manager.h"
#include "game/ai/ground.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/gun_bd.h"

namespace vorn {

namespace {

/// Moves the cursor past the next entry that is wanted.
template <class T, class Wanted>
Ref<T> next_in(const std::vector<Ref<T>>& list, std::size_t& cursor, Wanted is_wanted) {
    while (cursor < list.size()) {
        // The cursor moves on before the entry is tested, so the next call resumes behind the one
        // returned here. Empty entries are passed over.
        const Ref<T> entry = list[cursor++];
        if (entry && is_wanted(*entry)) return entry;
    }
    return nullptr;
}

template <class T, class Wanted>
Ref<T> first_in(const std::vector<Ref<T>>& list, Wanted is_wanted) {
    std::size_t cursor = 0;
    return next_in(list, cursor, is_wanted);
}

// UNKNOWN opposes nobody, whichever side asks.
bool opposes(const GunGo& go, GunGo::HOSTILE side) {
    return go.hostile() != side && go.hostile() != GunGo::HOSTILE::UNKNOWN;
}

bool is_target_near(const GunGo& go, Vec3 point, float range) {
    return go.isEnableTargetting() && glm::distance(go.object().position(), point) <= range;
}

/// Where an automatic shot aims at a target, and from how far away.
struct Reach {
    Vec3 point;
    float radius = 0.f;
};

// Widens the range by the target's own size, so that touching its edge is enough. With a range of
// 5, a character whose applyed_bullet_crash_r is .3 is reached from 5.3 and a building from 5.5,
// while a box stays at 5, measured to its aim point. The casts rely on go_type() matching the real
// class.
std::optional<Reach> reach_of(const GunGo& target, float range) {
    constexpr float half_a_cell = .5f;
    switch (target.go_type()) {
        case GunGo::GO_TYPE::PEOPLE:
            return Reach{target.object().position(), range + static_cast<const GunCh&>(target).applyed_bullet_crash_r};
        case GunGo::GO_TYPE::BUILDING: return Reach{target.object().position(), range + half_a_cell};
        case GunGo::GO_TYPE::BOX: return Reach{static_cast<const GunBox&>(target).aim_point(), range};
        // Without a reach, IsMyRange turns the target down, so a new type is not aimed at until it
        // has a case here.
        default: Log::error("[NEED] coding: {}", enum_name(target.go_type())); return std::nullopt;
    }
}

}  // namespace

Ref<GunCh> AiManager::searchAiFirst() {
    _search_key = 0;
    return searchAiNext();
}

Ref<GunCh> AiManager::searchAiNext() {
    return next_in(_ai_list, _search_key, [](const GunCh&) { return true; });
}

Ref<GunCh> AiManager::searchAliveOppoenetFirst(HOSTILE side) {
    _search_key = 0;
    return searchAliveOppoentNext(side);
}

Ref<GunCh> AiManager::searchAliveOppoentNext(HOSTILE side) {
    return next_in(_ai_list, _search_key,
                   [side](const GunCh& other) { return opposes(other, side) && !other.is_die(); });
}

Ref<GunCh> AiManager::searchTargetOppoenetFirst(HOSTILE side) {
    _search_key = 0;
    return searchTargetOppoentNext(side);
}

// Compares the sides directly instead of through opposes(), so a character of side UNKNOWN passes
// here if it can be targeted.
Ref<GunCh> AiManager::searchTargetOppoentNext(HOSTILE side) {
    return next_in(_ai_list, _search_key,
                   [side](const GunCh& other) { return other.hostile() != side && other.isEnableTargetting(); });
}

Ref<GunCh> AiManager::searchOppoentFirst(HOSTILE side) {
    _search_key = 0;
    return searchOppoentNext(side);
}

Ref<GunCh> AiManager::searchOppoentNext(HOSTILE side) {
    return next_in(_ai_list, _search_key, [side](const GunCh& other) { return opposes(other, side); });
}

Ref<GunBox> AiManager::searchOppoentBoxFirst(HOSTILE side) {
    if (side == HOSTILE::OPPONENT) return nullptr;
    _search_box_key = 0;
    return searchOppoentBoxNext(side);
}

Ref<GunBox> AiManager::searchOppoentBoxNext(HOSTILE side) {
    return next_in(_box_list, _search_box_key, [side](const GunBox& box) { return box.hostile() != side; });
}

// Gives the first match in list order, not the nearest. It runs on a cursor of its own and can be
// called in the middle of a First and Next walk.
Ref<GunCh> AiManager::searchAliveOppoenetFirst(HOSTILE side, Vec3 world_coord, float range) const {
    return first_in(_ai_list, [&](const GunCh& other) {
        return opposes(other, side) && is_target_near(other, world_coord, range);
    });
}

Ref<GunBox> AiManager::searchOppoentBoxFirst(Vec3 world_coord, float range) const {
    return first_in(_box_list, [&](const GunBox& box) { return is_target_near(box, world_coord, range); });
}

Ref<GunCh> AiManager::searchGunChNearestEnableTargettingOpponetXZ(Ref<GunGo> client, bool use_see_range) const {
    // A near limit of -1 lets through even a distance of 0, which a limit of 0 would reject.
    return searchGunChBetweenNeaFarOpponetXZ(client, -1.f, std::numeric_limits<float>::infinity(), use_see_range);
}

Ref<GunCh> AiManager::searchGunChBetweenNeaFarOpponetXZ(Ref<GunGo> client, float near_in_world, float far_in_world,
                                                        bool use_see_range) const {
    const Vec3 origin = client->object().position();
    Ref<GunCh> nearest;
    // Starts at the far limit and then shrinks to the best distance so far, so one comparison
    // serves both. Both limits are exclusive: between 2 and 10, distances of 2, 10, 6 and 4 leave
    // the one at 4. On a tie the earlier entry stays.
    float nearest_distance = far_in_world;
    for (const Ref<GunCh> other : _ai_list) {
        if (!other || !opposes(*other, client->hostile())) continue;
        const float distance = ground_distance(origin, other->object().position());
        if (distance <= near_in_world || distance >= nearest_distance) continue;
        if (use_see_range && distance > client->see_range_world()) continue;
        nearest = other;
        nearest_distance = distance;
    }
    return nearest;
}

AiManager::SearchFront AiManager::searchMyFrontGunCh(HOSTILE side, Vec3 start_pos, Vec3 dir_normal, float range,
                                                     Ref<GunCh> except_ch) {
    SearchFront best;
    int counted = 0;
    for (auto other = searchTargetOppoenetFirst(side); other && counted <= FRONT_MAX_SEARCH;
         other = searchTargetOppoentNext(side)) {
        // Skipped before the count goes up, so the excepted character uses none of the search
        // budget.
        if (other == except_ch) continue;
        ++counted;
        SearchFront candidate{.target = other};
        if (!IsMyFront(candidate, start_pos, dir_normal, range)) continue;
        if (!best.target || candidate.dot > best.dot) best = candidate;
        // An almost straight line is good enough to end the search. The line above has already
        // stored this candidate, since no earlier one got past this value.
        if (candidate.dot > FRONT_PERFECT_DOT_VALUE) break;
    }
    best.search_count = counted;
    return best;
}

// Writes result_dir and dot into front even on some of the paths that return false, so use them
// only after true. For a target that is not a character, the direction the caller left in
// result_dir is used. With a dir_normal of length 1, dot is 1 straight ahead and 0 at a right
// angle.
bool AiManager::IsMyFront(SearchFront& front, Vec3 start_pos, Vec3 dir_normal, float range) const {
    if (!front.target) return false;
    if (const auto character = front.target.as<GunCh>()) {
        const Vec3 position = character->object().position();
        if (!character->isEnableTargetting()) return false;
        if (!within_square(start_pos, position, character->applyed_bullet_crash_r + range)) return false;
        front.result_dir = flattened(position - start_pos);
    }
    front.result_dir = normalized(front.result_dir);
    front.dot = glm::dot(dir_normal, front.result_dir);
    if (front.dot < FRONT_MIN_DOT_VALUE) return false;
    front.search_count = 1;
    return true;
}

AiManager::SearchFront AiManager::searchTarget_GunCh(HOSTILE side, Vec3 start_pos, Vec3, float range) {
    SearchFront best;
    for (auto other = searchTargetOppoenetFirst(side); other; other = searchTargetOppoentNext(side)) {
        if (weigh(best, *other, start_pos, range)) break;
    }
    return best;
}

AiManager::SearchFront AiManager::searchTarget_GunBox(Vec3 start_pos, Vec3, float range) const {
    SearchFront best;
    for (const Ref<GunBox> box : _box_list) {
        if (box && weigh(best, *box, start_pos, range)) break;
    }
    return best;
}

AiManager::SearchFront AiManager::searchTarget_GunBD(Vec3 start_pos, Vec3, float range) const {
    SearchFront best;
    for (const Ref<GunBD> building : _bd_list) {
        const auto kind = building ? building->kind() : GBD::BD_KIND::UNKNOWN;
        // An empty entry counts as UNKNOWN above and drops out here, before it is dereferenced
        // below.
        if (kind != GBD::BD_KIND::CRASH_BD && kind != GBD::BD_KIND::PORTAL_WITH_ANI) continue;
        if (weigh(best, *building, start_pos, range)) break;
    }
    return best;
}

// Keeps the nearer of best and candidate, and returns true when the caller should stop looking.
// Candidates out of range cost no budget.
bool AiManager::weigh(SearchFront& best, GunGo& candidate, Vec3 start_pos, float range) const {
    // Carries the count over, because best may be replaced by found as a whole and would otherwise
    // start counting from zero again.
    SearchFront found{.target = candidate, .search_count = best.search_count};
    if (!IsMyRange(found, start_pos, range)) return false;
    if (!best.target || found.order_dis < best.order_dis) best = found;
    return found.order_dis < SO_CLOSE_DISTANCE_XZ || ++best.search_count > SEARCH_TARGET_MAX_SEARCH;
}

bool AiManager::IsMyRange(SearchFront& front, Vec3 start_pos, float range) const {
    if (!front.target || !front.target->isEnableTargetting()) return false;
    const auto reach = reach_of(*front.target, range);
    if (!reach || !within_circle(start_pos, reach->point, reach->radius)) return false;
    // Measured to the point itself, without the widened radius, so a large target gains range but
    // no priority.
    front.order_dis = ground_distance(start_pos, reach->point);
    front.result_dir = ground_direction(start_pos, reach->point);
    return true;
}

}  // namespace vorn
