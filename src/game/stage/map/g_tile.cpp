/*
 * Keeps the buildings of one cell in a fixed number of slots beside a count of the filled ones.
 * Slots can have gaps, so searches pass over empty ones, and an add takes the lowest free slot.
 * setObjsArrMax must give the cell slots before anything can be added.
 */
#include "game/stage/map/g_tile.h"

#include "game/combat/buildings/gun_bd.h"

namespace vorn {

REGISTER_COMPONENT(GTileInfo)
REGISTER_COMPONENT(GTileInfo_S00_00)
REGISTER_COMPONENT(GMapTileBlock)

void GTile::setObjsArrMax(int slots) {
    // Assigning also drops the present occupants, which is why emptyAllObjs can simply ask for the
    // same number of slots again.
    _objs_arr.assign(std::max(slots, 0), nullptr);
    _current_objs_count = 0;
}

Ref<GunBD> GTile::objsByIdx(int slot) const {
    return slot >= 0 && slot < total_objs_slot() ? _objs_arr[slot] : nullptr;
}

int GTile::searchObjs(int uid) const {
    for (int slot = 0; slot < total_objs_slot(); ++slot) {
        if (_objs_arr[slot] && _objs_arr[slot]->uid() == uid) return slot;
    }
    return -1;
}

int GTile::searchObjs(Ref<GunBD> building) const { return building ? searchObjs(building->uid()) : -1; }

bool GTile::isSameObjsExist(const GTile& other) const {
    // Empty slots never match, because searching for a null building gives -1.
    return std::ranges::any_of(_objs_arr, [&](Ref<GunBD> building) { return other.searchObjs(building) >= 0; });
}

int GTile::first_building_uid() const {
    const Ref<GunBD> first = objsByIdx(0);
    return first ? first->uid() : -1;
}

bool GTile::isEnableAddObjs(Ref<GunBD> building) const { return is_enable_add() || searchObjs(building) >= 0; }

int GTile::tryAddObjs(Ref<GunBD> building) {
    if (!is_enable_add()) return -1;
    // Adding a building twice returns the slot it already has, so it never takes up two.
    if (const int slot = searchObjs(building); slot >= 0) return slot;

    const auto is_filled = [](Ref<GunBD> held) { return static_cast<bool>(held); };
    const auto free_slot = std::ranges::find_if_not(_objs_arr, is_filled);
    if (free_slot == _objs_arr.end()) return -1;
    *free_slot = building;
    _current_objs_count = static_cast<int>(std::ranges::count_if(_objs_arr, is_filled));
    return static_cast<int>(free_slot - _objs_arr.begin());
}

void GTile::emptyAllObjs() { setObjsArrMax(total_objs_slot()); }

}  // namespace vorn
