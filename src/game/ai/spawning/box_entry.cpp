/*
 * Makes a box from its template at the given place and then hands it the entry's scale, dropper,
 * level and hp factor; a caller has to test the result for null.
 */
#include "game/ai/spawning/box_entry.h"

#include "game/combat/boxes/gun_box.h"

namespace vorn {

Ref<GunBox> BoxEntry::make(Vec3 position, Quat rotation) const {
    if (!box_template || !stage_level_info) {
        Log::error("[CHECK THIS] a box entry needs box_template and stage_level_info");
        return nullptr;
    }
    const auto box = instantiate(box_template, {.position = position, .rotation = rotation});
    box->object().set_local_scale(settle_scale);
    box->dropper = dropper;
    box->stage_level_info = stage_level_info;
    box->settle_hp_f = hp_factor;
    return box;
}

}  // namespace vorn
