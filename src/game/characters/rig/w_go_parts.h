#pragma once

#include "game/foundation/sprites/normal_plane.h"
#include "game/prelude.h"

namespace vorn {

/// A textured quad of a flat character.
class WGoParts : public NormalPlane {
    COMPONENT(WGoParts, NormalPlane)

    Vec3 coord;
    Vec3 rot;
    Vec3 scale{1.f};
    int part_id = -1;
    std::string image_info_tag;  // an atlas image, which replaces the own texture, rectangle, size and pivot
    std::string mother_pivot_name;
    std::vector<std::optional<DEC::pivot>> child_pivot;  // markers

    void init();
    /// Builds the quad from the atlas image, or else from what has been set.
    void build();
    void setLocalScale() { object().set_local_scale(scale); }
    void setLocalScale(Vec3 new_scale);

    void makePivot(int slots) { child_pivot.assign(std::max(slots, 0), std::nullopt); }
    void releaseChildPivot() { child_pivot.clear(); }
    /// The slot of the first marker with that tag, or -1.
    int searchPivot(std::string_view tag) const;
    /// Moves the marker that the slot holds.
    void insertChildPivot(int slot, Vec3 point) { child_pivot.at(slot).value().coord = point; }
};

}  // namespace vorn
