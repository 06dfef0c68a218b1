#pragma once

#include "game/characters/base/gun_ch.h"
#include "game/characters/walking/walking_body.h"

namespace vorn {

/// A walking character with no mind of its own, such as the occupant of a building: its holder runs it.
class NormalAI : public GunCh, public WalkingBody {
    COMPONENT(NormalAI, GunCh)

    FIELDS(move_style, walk_ani_speed)

    NormalAI() : WalkingBody(static_cast<GunCh&>(*this)) {}

    void init() override;
    bool run(float tick) override;
    bool goDie(int die_type, float run_tick, int callback_code) override;
    /// Fires a shot of its gun at `main_target`; false while the gun is not ready.
    bool fireNow(int fire_idx) override;
    void setInstallAni() override { take_weapon_pose(); }
    void callbackAniFinish(int code) override;
};

}  // namespace vorn
