#pragma once

#include "game/prelude.h"

namespace vorn {

class ProgBar;

/// What a target borrows from the effect manager: a hit-point bar of the pool and the one auto-aim marker. Both hang
/// below the target, so it must hand them back before it is destroyed.
class TargetBadges {
public:
    /// Shows nothing while the pool has no free bar.
    void show_bar(Object& owner, float height, float rate);
    void face_bar_to_camera() const;
    void return_bar();

    void show_marker(Object& owner, Vec3 local_position);
    void return_marker();

    /// Empty while it holds none.
    Ref<ProgBar> bar() const { return _3d_hp_bar; }
    Ref<Object> marker() const { return _loop_auto_target_eff; }

private:
    Ref<ProgBar> _3d_hp_bar;
    Ref<Object> _loop_auto_target_eff;
};

/// Makes a copy of `source` at a local position below `owner`, at its own world size. Empty for an empty source.
Ref<Object> attach_copy(Ref<Object> source, Ref<Object> owner, Vec3 local_position = {});

}  // namespace vorn
