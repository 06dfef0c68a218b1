/*
 * Gates a move by hit points: a rate of 1 or more passes without reading the owner.
 */
#include "game/ai/behaviours/vorn_point_ai.h"

#include "game/characters/base/gun_ch.h"
#include "game/characters/base/gun_ch_stats.h"

namespace vorn {

REGISTER_COMPONENT(VornPointAI)

bool VornPointAI::is_hurt_enough(Ref<GunCh> owner) const {
    return hp_rate >= 1.f || owner->stats->hp().GetRate() <= hp_rate;
}

}  // namespace vorn
