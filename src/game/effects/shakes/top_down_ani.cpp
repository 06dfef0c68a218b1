/*
 * Moves a pivot between local height 0 and depth along the ticker's sine. UpNow and DownNow only
 * choose the move; Run carries it out, then settles the state and fires the matching callback.
 */
#include "game/effects/shakes/top_down_ani.h"

namespace vorn {

REGISTER_COMPONENT(TopDownAni)

namespace {
constexpr float near_enough = .001f;
}

bool TopDownAni::UpNow() {
    if (_act == ACT::UP || _act == ACT::UP_STAY) return false;
    // A pivot that was placed sunk and has never moved snaps up, too.
    start_move(ACT::UP, up_time, _updown_pivot->local_position().y < near_enough);
    return true;
}

bool TopDownAni::DownNow() {
    if (_act == ACT::DOWN || _act == ACT::DOWN_STAY) return false;
    start_move(ACT::DOWN, down_time, std::abs(_updown_pivot->local_position().y - depth) < near_enough);
    return true;
}

void TopDownAni::start_move(ACT move, float seconds, bool is_there) {
    _ticker.setInfoAndStart(seconds, _act == ACT::NOT_ACTIVE && is_there ? seconds : 0.f, true);
    _act = move;
}

bool TopDownAni::Run(float seconds) {
    if (_act != ACT::UP && _act != ACT::DOWN) return false;
    const bool rising = _act == ACT::UP;
    const bool arrived = _ticker.runTick(seconds);
    // Writes x and z as 0 too, so any sideways placement belongs on a parent.
    _updown_pivot->set_local_position(axis::up * depth * (rising ? 1.f - _ticker.sin_f : _ticker.sin_f));
    if (arrived) {
        // Settled before the callback, so a callback may order the opposite move without having it
        // overwritten.
        _act = rising ? ACT::UP_STAY : ACT::DOWN_STAY;
        (rising ? callback_up_func : callback_down_func)();
    }
    return true;
}

}  // namespace vorn
