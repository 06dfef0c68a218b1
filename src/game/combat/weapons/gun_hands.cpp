/*
 * Runs the common weapon set-up for a melee weapon and leaves it with no target and no callback.
 */
#include "game/combat/weapons/gun_hands.h"

namespace vorn {

REGISTER_COMPONENT(GunHands)

void GunHands::init() {
    initWeapon();
    _callback_hit_time = nullptr;
    _target_ch = nullptr;
}

void GunHands::callbackHitTimeFromAI(int callback_code) {
    if (!_target_ch) Log::info("> hitted now! : {},  TARGET : missing..", callback_code);
}

}  // namespace vorn
