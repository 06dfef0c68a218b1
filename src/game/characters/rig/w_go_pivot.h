#pragma once

#include "game/characters/rig/w_go_load_ani_ase.h"
#include "game/foundation/objects/w_go.h"
#include "game/prelude.h"

namespace vorn {

/// A joint of a flat character, which turns about the view axis.
class WGoPivot : public WGo {
    COMPONENT(WGoPivot, WGo)

    /// A place where another joint can hang.
    struct ChildPivot {
        bool used_flag = false;
        std::string name;
        Vec3 coord;
        Vec3 rot;  // kept, but never applied

        void setName(std::string new_name);
        void setCoord(Vec3 point);
        void setRot(Vec3 angles);
    };

    int id = -1;
    int max_child = 10;
    int max_child_pivot = 10;
    Ref<WGoPivot> mother;
    std::optional<ChildPivot> mother_child_pivot;
    std::string mother_pivot_name;  // the place that it hangs on, or "root"
    std::string ani_tag;            // the animation node that it plays
    std::shared_ptr<const WGoLoadAniAse::ANI> ani;

    /// Empty the table of places and that of children.
    void makePivot() { child_pivot.clear(); }
    void makeChild() { _child.clear(); }

    /// Does nothing when the table is full.
    void insertChildPivot(std::string name, Vec3 point, Vec3 angles);
    std::optional<ChildPivot> getChildPivot(int index) const;
    std::optional<ChildPivot> getChildPivotByName(std::string_view name) const;
    /// Hangs a joint on the named place. False without that place, or when that would make a loop.
    bool insertChildToChildPivot(std::string_view name, Ref<WGoPivot> joint);
    /// The slot, or -1 when the table is full.
    int insertChildToArr(Ref<WGoPivot> joint);
    void setLocalPosition(Vec3 point) { object().set_local_position(point); }

    /// Turns to the animation's angle, both times on the engine's clock. True when the animation has run out.
    bool aniFrame(double start, double now);

private:
    std::vector<ChildPivot> child_pivot;
    std::vector<Ref<WGoPivot>> _child;
};

}  // namespace vorn
