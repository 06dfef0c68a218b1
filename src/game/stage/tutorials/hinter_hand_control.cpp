/*
 * Taps an object from a_pos to b_pos and back along half a sine, over and over from PlayStart
 * until DoFinish.
 */
#include "game/stage/tutorials/hinter_hand_control.h"

namespace vorn {

REGISTER_COMPONENT(Hinter_hand_control)

void Hinter_hand_control::PlayStart() {
    _dir = b_pos - a_pos;
    _cur_time = life_time;
    _dir_state = DirState::Forward;
    object().set_active(true);
}

void Hinter_hand_control::DoFinish() {
    _dir_state = DirState::None;
    object().set_active(false);
}

void Hinter_hand_control::on_update() {
    if (_dir_state == DirState::None) return;
    _cur_time -= Time::delta();
    if (_cur_time <= 0.f) {
        _cur_time += life_time;
        _dir_state = DirState::Forward;
    }
    const float share_left = _cur_time / life_time;
    // Runs at most once per tap, normally on its first frame, when share_left is near 1; at .5 the
    // sine peaks and the hand is at b_pos.
    if (share_left >= .5f && _dir_state != DirState::Backward) {
        _dir_state = DirState::Backward;
        change_backward_dir_func();
    }
    object().set_local_position(a_pos + _dir * std::sin(share_left * pi));
}

}  // namespace vorn
