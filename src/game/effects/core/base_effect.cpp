/*
 * Moves timed effects through their states. PlayStart prepares and begins a pass, Run advances it
 * each frame and acts on the state it finds, and DoFinish destroys, hides or merely resets the
 * effect. The component is disabled while idle, so a successful PlayStart has to enable it again.
 */
#include "game/effects/core/base_effect.h"

#include "engine/animation/animator.h"

namespace vorn {

REGISTER_COMPONENT(BaseEffect)
REGISTER_COMPONENT(ObjectAni)
REGISTER_COMPONENT(AniControl)

void BaseEffect::init() {
    // The owner may have started the effect before this runs; that pass must go on.
    if (_cur_state != State::None) return;
    if (!auto_strarting || !PlayStart()) set_enabled(false);
}

bool BaseEffect::PlayStart() {
    if (!Preloading() || !begin()) return false;
    _cur_state = State::Playing;
    set_enabled(true);
    object().set_active(true);
    return true;
}

bool BaseEffect::PlayStart(float delay) {
    start_routine(PlayStart_Delay(delay));
    return true;
}

Routine BaseEffect::PlayStart_Delay(float delay) {
    co_await wait_seconds(delay);
    PlayStart();
}

void BaseEffect::Run() {
    // Comes before the switch, so that a Stop called in advance is handled in this same frame;
    // DoFinish follows one frame later.
    if (is_playing()) advance(Time::delta());
    switch (_cur_state) {
        case State::Playing: break;
        case State::Stop: RunStop(); break;
        case State::Completed: DoFinish(); break;
        case State::None: set_enabled(false); break;
    }
}

void BaseEffect::DoFinish() {
    if (finish_type == FinishType::Destroyed) return destroy(object());
    if (finish_type == FinishType::ActiveFalse) object().set_active(false);
    DoReset();
}

void BaseEffect::DoReset() {
    _cur_state = State::None;
    set_enabled(false);
}

void BaseEffect::replay_or_complete(bool replay) {
    if (replay) {
        PlayStart();
    } else {
        // Names the base version, because a RunStop override that calls this helper would
        // otherwise call itself without end.
        BaseEffect::RunStop();
    }
}

void BaseEffect::replay_or_complete_when_childless(bool replay) {
    if (object().child_count() == 0) replay_or_complete(replay);
}

bool BaseEffect::finish_at_once() {
    DoFinish();
    // False keeps PlayStart from setting Playing on an effect that has just finished.
    return false;
}

bool BaseEffect::refuse(std::string_view setting, float value) const {
    return refuse_start("{} ({})> {}: {}", object().name(), component_type().name(), setting, value);
}

bool AniControl::begin() {
    for (const Ref<ClipPlayer> player : object().get_all<ClipPlayer>()) {
        if (!player->clip || player->clip->name != ani) continue;
        player->speed = speed;
        return true;
    }
    return refuse_start("[NEED] clip '{}' : {}", ani, object().name());
}

}  // namespace vorn
