/*
 * Sets up and tears down what buildings share: the uid, the field, the people pivots and the
 * occupied cells. firstInit empties the cell list, so settleIdx has to come after it.
 */
#include "game/combat/buildings/gun_bd.h"

#include "game/ai/ai_manager.h"
#include "game/ai/behaviours/vorn_death_ai.h"
#include "game/combat/buildings/gbd_people_pivot.h"

namespace vorn {

REGISTER_COMPONENT(GunBD)
REGISTER_COMPONENT(GBDJustBd)

void GunBD::firstInit(int uid, Ref<VoxelField> field) {
    _uid = uid;
    _field = field;
    _ppls_pivot_arr = object().get_all_in_children<GBDPeoplePivot>();
    _map_idx_arr.clear();
}

void GunBD::settleIdx(int sx, int ex, int sz, int ez) {
    setMapIdxCoord(sx, 0, sz);
    _map_idx_arr.clear();
    // Both ends count: sx 3 and ex 5 give the offsets 0, 1 and 2.
    for (int x = 0; x <= ex - sx; ++x) {
        auto& column = _map_idx_arr.emplace_back();
        for (int z = 0; z <= ez - sz; ++z) column.push_back({x, z});
    }
}

void GunBD::death_ai() { VornDeathAI::do_all(object()); }

void GunBD::on_destroy() {
    if (_uid >= 0 && AiManager::IsAlreadyExit()) AiManager::Instance()->pickBDAI(_uid);
}

}  // namespace vorn
