/*
 * Runs two phases on one ticker: a drop to the landing place, then a dying squash of the height.
 * setStart records the landing pose and lifts the object, and run switches phase when the ticker
 * ends.
 */
#include "game/effects/shakes/gun_bd_drop_vib.h"

#include "game/effects/core/damped_wave.h"

namespace vorn {

REGISTER_COMPONENT(GunBDDropVib)

void GunBDDropVib::setStart(float height, float drop_time, int squashes, float squash_scale, float squash_time) {
    _max_height = height;
    _drop_vib_count = squashes;
    _drop_vib_scale = squash_scale;
    _drop_vib_tick = squash_time;
    _ticker.setInfoAndStart(drop_time, false);
    _act = ACT::DROP;
    // The present pose becomes the landing pose, so the object must be at rest in its final place
    // here.
    _end_coord = go_vib->local_position();
    _fin_scale = go_vib->local_scale();
    go_vib->set_local_position(_end_coord + axis::up * height);
}

void GunBDDropVib::run(float seconds) {
    if (!is_act()) return;
    const bool ended = _ticker.runTick(seconds);
    if (_act == ACT::DROP) {
        go_vib->set_local_position(_end_coord + axis::up * _max_height * (1.f - _ticker.f));
        if (!ended) return;
        _act = ACT::VIB;
        _ticker.setInfoAndStart(_drop_vib_tick, true);
    } else {
        go_vib->set_local_scale(_fin_scale - axis::up * _drop_vib_scale * dying_swing(_ticker.sin_f, _drop_vib_count));
        if (ended) _act = ACT::NONE;
    }
}

}  // namespace vorn
