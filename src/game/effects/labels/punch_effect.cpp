/*
 * Grows an object from nothing after a delay. startNow arms the ticker with the delay, and
 * on_update takes that same ticker through the wait and then the growth, switching the component
 * off in the update after the growth ends.
 */
#include "game/effects/labels/punch_effect.h"

#include "game/foundation/sound/sound_manager.h"

namespace vorn {

REGISTER_COMPONENT(PunchEffect)

void PunchEffect::resetAll() {
    _act = ACT::NONE;
    object().set_local_scale(0.f);
    object().set_active(false);
}

void PunchEffect::startNow() {
    _act = ACT::READY;
    _ticker.setInfoAndStart(ready_tick, false);
    object().set_local_scale(0.f);
    object().set_active(true);
    // on_update disables the component whenever it is idle or finished, so each start has to
    // enable it again.
    set_enabled(true);
}

void PunchEffect::on_update() {
    if (_act == ACT::NONE || _act == ACT::FINSHED) return set_enabled(false);
    const bool phase_ended = _ticker.runTick(Time::delta());
    if (_act == ACT::ENLARGE) {
        object().set_local_scale(target_scale * _ticker.sin_f);
        if (phase_ended) _act = ACT::FINSHED;
    } else if (phase_ended) {
        _act = ACT::ENLARGE;
        _ticker.setInfoAndStart(enlarge_tick, true);
        if (enlarge_sound >= 0) play_sound(static_cast<SoundDef::EFFECT_INDEX>(enlarge_sound));
    }
}

}  // namespace vorn
