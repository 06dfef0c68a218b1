#pragma once

#include "game/characters/base/gun_go.h"
#include "game/combat/buildings/gbd.h"
#include "game/prelude.h"

namespace vorn {

class GBDPeoplePivot;
class VoxelField;

/// Whatever takes cells of the map: scenery, gates, crash buildings, portals and turrets. Its position is the centre
/// of its first cell. The defaults are those of a building that does nothing.
class GunBD : public GunGo {
    COMPONENT(GunBD, GunGo)

    /// The offset of a cell from the first one.
    struct MAPIDX {
        int x_idx = 0;
        int z_idx = 0;
    };

    bool is_pass_bullet = false;
    std::array<int, 2> grid_size{};  // cells along x and z

    static int tryGetUID() { return BD_UID_COUNTER++; }

    bool isShieldUp() const override { return false; }
    void setSeeRange(float) override {}
    GO_TYPE go_type() const override { return GO_TYPE::BUILDING; }

    /// Called by the AiManager at registration.
    virtual void init(int uid, Ref<VoxelField> field) { firstInit(uid, field); }
    virtual bool run(float /*tick*/) { return true; }
    virtual bool fireNow(int /*fire_idx*/) { return true; }
    virtual void goDie(int /*die_type*/, float /*run_tick*/, int /*callback_code*/) {}
    /// Records the first and last cells on which the building was settled.
    virtual void settleIdx(int sx, int ex, int sz, int ez);

    GBD::BD_KIND kind() const { return _kind; }
    int uid() const { return _uid; }
    bool is_hotel_style() const { return !_ppls_pivot_arr.empty(); }
    void setField(Ref<VoxelField> field) { _field = field; }
    void setUID(int uid) { _uid = uid; }
    void death_ai();

protected:
    void firstInit(int uid, Ref<VoxelField> field);
    void on_destroy() override;

    Ref<VoxelField> _field;
    std::vector<Ref<GBDPeoplePivot>> _ppls_pivot_arr;

private:
    static inline int BD_UID_COUNTER = 0;

    GBD::BD_KIND _kind = GBD::BD_KIND::UNKNOWN;
    FIELDS(_kind, is_pass_bullet, grid_size)

    int _uid = -1;
    std::vector<std::vector<MAPIDX>> _map_idx_arr;
};

/// Scenery that only takes up cells.
class GBDJustBd : public GunBD {
    COMPONENT(GBDJustBd, GunBD)

    bool isEnableTargetting() const override { return false; }
};

}  // namespace vorn
