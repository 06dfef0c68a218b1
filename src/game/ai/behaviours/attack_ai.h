/*
 * Hands an attack to the owner through callbacks and holds the state until the owner reports back.
 * CheckExcuteOrNot asks the conditions, StartNow fires the attack, and Run returns false until
 * on_finished has been called.
 */
#pragma once

#include "game/ai/behaviours/vorn_ai.h"
#include "game/prelude.h"

namespace vorn {

/// Has the owner attack once.
class AttackAI : public VornAI {
    COMPONENT(AttackAI, VornAI)

    ENUM(ACT, NOT_ACTIVE, ATTACK);
    ENUM(ATTACK_STYLE, When_Target_in_Range, Always);

    using delegateIsReadyAttack = Callback<bool()>;
    using delegateIsTargetInRage = Callback<bool()>;
    using delegateAttackFinished = Callback<void()>;
    using delegateAttackNow = Callback<void(delegateAttackFinished on_finished)>;

    // Always skips the range check, but is_ready_attack_func can still refuse.
    ATTACK_STYLE attack_style = ATTACK_STYLE::When_Target_in_Range;
    FIELDS(attack_style)

    delegateIsReadyAttack is_ready_attack_func;
    // Optional: when unset, the target counts as in range.
    delegateIsTargetInRage is_target_in_range_func;
    delegateAttackNow attack_now_func;

    STYLE style() const override { return STYLE::Attack; }
    bool CheckExcuteOrNot() override;
    void StartNow() override;
    void DoReset() override { _act = ACT::NOT_ACTIVE; }
    bool Run(float) override { return _act != ACT::ATTACK; }

private:
    void setAttack();
    void callback_attack_finished() { DoReset(); }

    ACT _act = ACT::NOT_ACTIVE;
};

}  // namespace vorn
