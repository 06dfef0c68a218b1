/*
 * Moves an enemy along a chain: the controller runs the current step, and only while that returns
 * true does the step's link count down and offer its successor.
 */
#include "game/ai/behaviours/vorn_ai.h"

namespace vorn {

REGISTER_COMPONENT(VornAI)
REGISTER_COMPONENT(VornAIControler)

float VornAI::TimeInfo::GetRandom() const {
    // With a time of 10, a maximum of 3 and a factor of 0.5, this gives 10, 10.5 or 11.
    return max_alpha <= 0 ? original_time
                          : original_time + factor_alpha * static_cast<float>(Rng::integer(0, max_alpha));
}

bool VornAI::LinkAIInfo::CheckExcuteOrNot(float delta_time) {
    _cur_time -= delta_time;
    if (_cur_time > 0.f) return false;
    _cur_time = check_term;
    return true;
}

Ref<VornAI> VornAI::CheckLinkAI(float delta_time) {
    return link_ai && link_ai->CheckExcuteOrNot(delta_time) ? link_ai->next_ai : nullptr;
}

void VornAIControler::Run(float delta_time) {
    if (!_cur_ai) {
        try_start(start_ai);
    } else if (_cur_ai->Run(delta_time)) {
        try_start(_cur_ai->CheckLinkAI(delta_time));
    }
}

void VornAIControler::try_start(Ref<VornAI> step) {
    // A refusal keeps the current step, and its link offers again after another term.
    if (!step || !step->CheckExcuteOrNot()) return;
    _cur_ai = step;
    step->StartNow();
}

}  // namespace vorn
