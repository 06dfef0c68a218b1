/*
 * Raises a shield for shield_time, then makes the owner wait SHIELD_TERM before the next one.
 */
#include "game/ai/behaviours/shield_point_ai.h"

#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(ShieldPointAI)

bool ShieldPointAI::IsEnableToShield(Ref<GunCh> self) const {
    return _act == ACT::NOT_ACTIVE && _shield_term <= 0.f && is_hurt_enough(self);
}

void ShieldPointAI::StartNow() {
    _act = ACT::SHIELD;
    _ticker.setInfoAndStart(shield_time);
    if (!_shield_eff && loop_shield_eff_template) _shield_eff = copy_under(loop_shield_eff_template, pivot_shield_eff);
}

bool ShieldPointAI::Run(float delta_time) {
    if (_act == ACT::SHIELD) {
        if (_ticker.runTick(delta_time)) DoReset();
        return false;
    }
    // The wait runs down only in calls made while no shield is up, so Run has to be called then
    // too. It starts below zero, which leaves the first shield without a wait.
    if (_shield_term > 0.f) _shield_term -= delta_time;
    return true;
}

void ShieldPointAI::DoReset() {
    _act = ACT::NOT_ACTIVE;
    _shield_term = SHIELD_TERM;
    discard(_shield_eff);
}

}  // namespace vorn
