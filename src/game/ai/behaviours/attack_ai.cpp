/*
 * Starts the owner's attack and waits for its callback.
 */
#include "game/ai/behaviours/attack_ai.h"

namespace vorn {

REGISTER_COMPONENT(AttackAI)

bool AttackAI::CheckExcuteOrNot() {
    if (is_ready_attack_func && !is_ready_attack_func()) return false;
    return attack_style == ATTACK_STYLE::Always || !is_target_in_range_func || is_target_in_range_func();
}

void AttackAI::StartNow() {
    if (_act == ACT::NOT_ACTIVE) setAttack();
}

void AttackAI::setAttack() {
    // Set before the call, so an owner that finishes at once still ends in NOT_ACTIVE.
    _act = ACT::ATTACK;
    attack_now_func({this, &AttackAI::callback_attack_finished});
}

}  // namespace vorn
