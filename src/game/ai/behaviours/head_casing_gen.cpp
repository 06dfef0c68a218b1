#include "game/ai/behaviours/head_casing_gen.h"

#include "game/foundation/sound/auto_sound_fx.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(HeadCasingGen)

namespace {

/// Leaves a copy in the world, posed and sized as a child of `start` would be.
void shed(Ref<Object> source, Ref<Object> start, Vec3 local_euler) {
    const Ref<Object> copy = copy_under(source, start);
    copy->set_local_euler(local_euler);
    copy->set_parent(nullptr);
    copy->set_active(true);
}

}  // namespace

void HeadCasingGen::generateCasing() {
    _casing_done = true;
    orignal_head->set_active(false);
    shed(bullet_casing, casing_start_coord, {});
    if (blood_pool) shed(blood_pool, casing_start_coord, {-37.f, 0.f, 0.f});
}

}  // namespace vorn
