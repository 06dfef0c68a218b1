#pragma once

#include "game/combat/weapons/weapon.h"
#include "game/prelude.h"

namespace vorn {

class GunCh;

/// A melee weapon. It only keeps the pace of the blows: the holder deals the damage.
class GunHands : public Weapon {
    COMPONENT(GunHands, Weapon)

    using callbackHitTime = Callback<void(int callback_code)>;

    void init() override;
    void fireEffect() override {}

    void setTargetCh(Ref<GunCh> target) { _target_ch = target; }
    void callbackHitTimeFromAI(int callback_code);

private:
    callbackHitTime _callback_hit_time;
    Ref<GunCh> _target_ch;
};

}  // namespace vorn
