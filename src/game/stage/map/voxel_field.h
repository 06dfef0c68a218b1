#pragma once

#include "game/prelude.h"
#include "game/stage/map/g_map.h"

namespace vorn {

/// The map of a stage. The runner deactivates its object, so whatever is seen or runs must lie outside it.
class VoxelField : public GMap {
    COMPONENT(VoxelField, GMap)

    /// Where to put the map's object before the grid is built.
    struct SET_INFO {
        bool is_use_set = false;
        Vec3 set_coord;
        Vec3 set_scale{1.f};
        Vec3 set_rot;
        FIELDS(is_use_set, set_coord, set_scale, set_rot)
    };
    /// One answer for each cell of a footprint, by x and then z.
    using FootprintFit = std::vector<std::vector<bool>>;

    Ref<Object> go_map, go_res, go_effects;
    Ref<Object> pivot_creatures;  // the parent of every character
    SET_INFO set_info;
    FIELDS(go_map, go_res, go_effects, pivot_creatures, set_info)

    void initInfo(Ref<Camera> camera);
    void resetfieldSettleMap() { resetAllMapRepresent(); }
    /// Which cells of the footprint that starts at `corner` lie inside the grid.
    FootprintFit tryOnFlying(Vec3i size, int uid, const GTile& corner) const;
    /// Which of them are free, or held by the building `uid` itself.
    FootprintFit tryOnInstall(Vec3i size, int uid, const GTile& corner) const;
};

struct VoxelFieldManager {
    /// Empty outside a stage.
    static Ref<VoxelField> cur_field() { return _cur_field; }
    /// Also builds the field.
    static void SetCurrentFieldNow(Ref<VoxelField> field);

private:
    static inline Ref<VoxelField> _cur_field;
};

}  // namespace vorn
