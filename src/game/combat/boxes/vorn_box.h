#pragma once

#include "game/combat/boxes/gun_box.h"
#include "game/prelude.h"

namespace vorn {

/// A box that can carry a marker and tells where it broke: a tomb.
class VornBox : public GunBox {
    COMPONENT(VornBox, GunBox)

    using callback_crashed = Callback<void(Vec3 world_position)>;

    Ref<Object> here_point_template;  // optional
    Vec3 pos_here_point;
    FIELDS(here_point_template, pos_here_point)

    callback_crashed callback_crashed_func;  // fires once

    void firstInit(int uid, Ref<VoxelField> field) override;
    void this_destroyed() override;
};

}  // namespace vorn
