#pragma once

#include "game/ai/behaviours/vorn_point_ai.h"
#include "game/prelude.h"

namespace vorn {

/// A short shield that no bullet gets through.
class ShieldPointAI : public VornPointAI {
    COMPONENT(ShieldPointAI, VornPointAI)

    ENUM(ACT, NOT_ACTIVE, SHIELD);

    float SHIELD_TERM = 3.f;  // seconds between two shields
    float shield_time = 1.f;
    Ref<Object> pivot_shield_eff;
    Ref<Object> loop_shield_eff_template;
    FIELDS(SHIELD_TERM, shield_time, pivot_shield_eff, loop_shield_eff_template)

    STYLE style() const override { return STYLE::Shield; }
    ACT act() const { return _act; }

    bool IsEnableToShield(Ref<GunCh> self) const;
    void StartNow();
    /// True while no shield is up.
    bool Run(float delta_time);
    void DoReset();

private:
    ACT _act = ACT::NOT_ACTIVE;
    float _shield_term = -1.f;
    Ref<Object> _shield_eff;
};

}  // namespace vorn
