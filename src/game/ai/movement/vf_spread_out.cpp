/*
 * Nudges apart characters that have stopped close together, using a pool of reusable rectangles. A
 * character joins the active area around it or a free one shaped for it; each frame the active
 * areas let go of members that walk, push the rest apart and fall free again when empty. The pool,
 * the field and the sizes taken from its cell are shared by the whole class, so initSpreadOut has
 * to run before a join can succeed.
 */
#include "game/ai/movement/vf_spread_out.h"

#include "game/ai/ground.h"
#include "game/ai/movement/vf_move_ai.h"
#include "game/characters/base/gun_ch.h"
#include "game/stage/map/voxel_field.h"

namespace vorn {

void VFSpreadOut::initSpreadOut(int max_areas, Ref<VoxelField> field) {
    area_list.clear();
    for (int uid = 0; uid < max_areas; ++uid) area_list.push_back(std::make_shared<VFSpreadOut>(uid));
    _vf = field;
    AREA_SIZE = field->local_grid_size;
    // Both values follow from the cell: one 2 units wide gives a push speed of 0.8 units a second
    // and a push distance of 0.5.
    SPREAD_V = AREA_SIZE.x * .4f;
    SPREAD_R = AREA_SIZE.x * .25f;
}

std::shared_ptr<VFSpreadOut> VFSpreadOut::searchArea(float x, float z) {
    // A freed area keeps its old rectangle, so the active flag has to be tested too.
    const auto found =
        std::ranges::find_if(area_list, [x, z](const auto& area) { return area->_is_active && area->isInside(x, z); });
    return found == area_list.end() ? nullptr : *found;
}

std::shared_ptr<VFSpreadOut> VFSpreadOut::searchAreaForJoin(Ref<GunCh> character) {
    if (!character) return nullptr;
    const Vec3 position = character->object().local_position();
    auto area = searchArea(position.x, position.z);
    if (!area) {
        const auto free = std::ranges::find(area_list, false, &VFSpreadOut::_is_active);
        // claim activates the area even if its rectangle then misses the character; the join fails
        // below, and the next run frees the empty area.
        if (free == area_list.end() || !(*free)->claim(position)) return nullptr;
        area = *free;
    }
    return area->checkIsInsideAndInsert(character) == RCODE::OUT_OF_AREA ? nullptr : area;
}

void VFSpreadOut::runAreaAll() {
    for (const auto& area : area_list) {
        if (area->_is_active) area->run();
    }
}

bool VFSpreadOut::claim(Vec3 position) {
    if (_vf->represent_id_at(position) < 0) {
        active_around(position);
        // Has to follow active_around, which picks a single axis.
        _spred_type = SPREAD_TYPE::ALL;
        return true;
    }

    // On the outline of an obstacle the crowd spreads along the road.
    setAreaWayPoints(_vf->getNearestTwoWayPoint(position.x, position.z));
    if (_aera_way_points.empty()) return false;
    const Vec3 start = _aera_way_points.front()->local_pos();
    if (_aera_way_points.size() == 1) {
        active_around(start);
    } else {
        // The floor of a fifth of a cell gives a straight stretch some width: with unit cells,
        // points 2 apart in x and level in z give an area of 2 by 0.2, spread along x.
        const Vec3 end = start + glm::max(glm::abs(_aera_way_points[1]->local_pos() - start), AREA_SIZE * .2f);
        activeNow(start.x, start.z, end.x, end.z);
    }
    return true;
}

void VFSpreadOut::active_around(Vec3 center) {
    activeNow(center.x - AREA_SIZE.x, center.z - AREA_SIZE.z, center.x + AREA_SIZE.x, center.z + AREA_SIZE.z);
}

void VFSpreadOut::activeNow(float sx, float sz, float ex, float ez) {
    _start_coord = {sx, 0.f, sz};
    _end_coord = {ex, 0.f, ez};
    _n_vec = normalized(_start_coord - _end_coord);
    _spred_type = std::abs(ex - sx) >= std::abs(ez - sz) ? SPREAD_TYPE::ONLY_X : SPREAD_TYPE::ONLY_Z;
    _is_active = true;
    _list.clear();
}

bool VFSpreadOut::isInside(float x, float z) const {
    return x >= _start_coord.x && x <= _end_coord.x && z >= _start_coord.z && z <= _end_coord.z;
}

VFSpreadOut::RCODE VFSpreadOut::checkIsInsideAndInsert(Ref<GunCh> character) {
    if (returnIndexOfGunCh(character->uid()) >= 0) return RCODE::EXIST;
    const Vec3 position = character->object().local_position();
    if (!isInside(position.x, position.z)) return RCODE::OUT_OF_AREA;
    _list.push_back(character);
    _is_active = true;
    return RCODE::SUCCESS;
}

int VFSpreadOut::returnIndexOfGunCh(int uid) const {
    const auto found = std::ranges::find_if(_list, [uid](Ref<GunCh> member) { return member && member->uid() == uid; });
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

void VFSpreadOut::pickAi(int uid) {
    const int index = returnIndexOfGunCh(uid);
    if (index < 0) return;
    release(_list[index]);
    close_ranks();
}

void VFSpreadOut::run() {
    // Entries are emptied here and removed afterwards, since erasing inside the loop would
    // invalidate it; push_apart then relies on a list without gaps.
    for (Ref<GunCh>& member : _list) {
        if (member && member->move_ai()->is_moving()) release(member);
    }
    close_ranks();

    // A lone member has nobody to be pushed from, so it is let go and the area falls free.
    if (_list.size() == 1) {
        release(_list.front());
    } else {
        push_apart();
    }
    close_ranks();
    _is_active = !_list.empty();
}

void VFSpreadOut::push_apart() {
    _places.clear();
    for (const Ref<GunCh> member : _list) _places.push_back(member->object().local_position());

    const float step = SPREAD_V * Time::delta();
    // Both lists share their indices, so members pushed out stay as empty entries until run closes
    // the ranks.
    for (std::size_t member = 0; member < _list.size(); ++member) {
        const Vec3 before = _places[member];
        const bool is_pushed_out = push(member, step);
        if (_places[member] != before) _list[member]->object().set_local_position(_places[member]);
        if (is_pushed_out) release(_list[member]);
    }
}

// Each pair is tested once, from the earlier member, so the last one in the list stays put. The
// first neighbour in range that is not on the same spot ends the search, which limits that push to
// one step per axis.
bool VFSpreadOut::push(std::size_t member, float step) {
    constexpr float same_spot = .00005f;
    const auto away = [step](float offset) { return offset >= 0.f ? step : -step; };

    Vec3& place = _places[member];
    for (const Vec3& other : std::span(_places).subspan(member + 1)) {
        if (!within_circle(place, other, SPREAD_R)) continue;
        if (ground_distance(place, other) < same_spot) {
            place += _n_vec * step;
            continue;
        }
        if (_spred_type != SPREAD_TYPE::ONLY_Z) place.x += away(place.x - other.x);
        if (_spred_type != SPREAD_TYPE::ONLY_X) place.z += away(place.z - other.z);
        return !isInside(place.x, place.z);
    }
    return false;
}

void VFSpreadOut::release(Ref<GunCh>& member) { std::exchange(member, nullptr)->spread_out_area.reset(); }

void VFSpreadOut::close_ranks() {
    std::erase_if(_list, [](Ref<GunCh> member) { return !member; });
}

}  // namespace vorn
