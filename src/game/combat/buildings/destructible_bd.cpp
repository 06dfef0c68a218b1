/*
 * Fills a building's hit points from the stage level, scaled by settle_hp_f, and counts them down.
 * Here decreaseHP() only reports that none are left; the destruction is up to the caller.
 */
#include "game/combat/buildings/destructible_bd.h"

#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/effects/combat/flash_out_effect.h"

namespace vorn {

REGISTER_COMPONENT(DestructibleBD)

void DestructibleBD::setSpec() { _MAX_HP = _cur_hp = stage_level_info->GetHP() * settle_hp_f; }

bool DestructibleBD::decreaseHP(float hp) {
    _cur_hp = std::max(_cur_hp - hp, 0.f);
    return _cur_hp <= 0.f;
}

void DestructibleBD::prepare_hit_flash() {
    if (flash_out_eff) flash_out_eff->SetAuto(false);
}

}  // namespace vorn
