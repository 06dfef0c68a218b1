/*
 * Runs the script event kinds: an item, callback or AI event calls its bound hook with itself and
 * keeps the answer as its finished flag, or does nothing while unbound.
 */
#include "game/stage/events/ad_vent_kinds.h"

namespace vorn {

REGISTER_COMPONENT(ADVentTalk)
REGISTER_COMPONENT(ADVentItem)
REGISTER_COMPONENT(ADVentCB)
REGISTER_COMPONENT(ADVentAi)
REGISTER_COMPONENT(ADVentCheck)
REGISTER_COMPONENT(ADVentBridge)
REGISTER_COMPONENT(ADVentFollow)

bool ADVentTalk::runTick(float frame_tick) {
    // With 0.5 seconds left and frames of 0.2 the third call returns true, and so do later calls
    // until setRemainRunTick starts a new wait.
    _run_remain_tick -= frame_tick;
    return _run_remain_tick <= 0.f;
}

void ADVentItem::run() {
    if (callback_give_item_func) setIsFinished(callback_give_item_func(this));
}

void ADVentCB::run() {
    if (callback_event_func) setIsFinished(callback_event_func(this));
}

const ADVentAi::SetAI* ADVentAi::getSetAi(int idx) const {
    return idx >= 0 && idx < set_count() ? &set_ai_arr[idx] : nullptr;
}

void ADVentAi::run() {
    if (callback_set_ai_func) setIsFinished(callback_set_ai_func(this));
}

// The pointer leads into the event's own array, so changes reach the stored target; an index out
// of range gives null.
ADVentCheck::CheckTarget* ADVentCheck::getTarget(int idx) {
    return idx >= 0 && idx < target_count() ? &_target[idx] : nullptr;
}

Ref<ADVent> ADVentCheck::getADVentByIdx(bool is_success, int idx) const {
    const List& events = is_success ? _success_list : _fail_list;
    return idx >= 0 && idx < std::ssize(events) ? events[idx] : nullptr;
}

void ADVentBridge::run() {
    if (run_count <= 0 || _remain_run_count > 0) --_remain_run_count;
}

}  // namespace vorn
