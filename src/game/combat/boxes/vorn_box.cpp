/*
 * Adds a marker copy once the base registration is done, and reports the place of the break before
 * the base class runs the death behaviours.
 */
#include "game/combat/boxes/vorn_box.h"

namespace vorn {

REGISTER_COMPONENT(VornBox)

void VornBox::firstInit(int uid, Ref<VoxelField> field) {
    GunBox::firstInit(uid, field);
    attach_copy(here_point_template, object(), pos_here_point);
}

void VornBox::this_destroyed() {
    callback_crashed_func.take()(object().position());
    GunBox::this_destroyed();
}

}  // namespace vorn
