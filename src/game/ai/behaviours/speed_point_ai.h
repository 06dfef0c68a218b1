#pragma once

#include "game/ai/behaviours/vorn_point_ai.h"
#include "game/prelude.h"

namespace vorn {

/// Sprints and rests by turns, for the rest of the owner's life. The owner applies the factors.
class SpeedPointAI : public VornPointAI {
    COMPONENT(SpeedPointAI, VornPointAI)

    ENUM(ACT, NOT_ACTIVE, SOON_SPEED_UP, SPEED_UP, AFTER_SPEED_UP, NEVER_ACTIVE);
    ENUM(RunResult, DoNothing, SpeedUpNow, AfterSpeedNow);

    float speed_up_time = 1.f;
    float SPEED_UP_FACTOR = 2.f;
    float after_time = 1.f;
    float AFTER_FACTOR = 0.f;
    FIELDS(speed_up_time, SPEED_UP_FACTOR, after_time, AFTER_FACTOR)

    STYLE style() const override { return STYLE::Speed; }
    ACT act() const { return _act; }

    bool IsEnableToSpeedUp(Ref<GunCh> self) const { return _act == ACT::NOT_ACTIVE && is_hurt_enough(self); }
    void StartNow() { _act = ACT::SOON_SPEED_UP; }
    RunResult Run(float delta_time);

private:
    RunResult sprint();
    RunResult rest();

    ACT _act = ACT::NOT_ACTIVE;
};

}  // namespace vorn
