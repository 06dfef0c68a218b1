#pragma once

#include "game/prelude.h"

namespace vorn {

/// The hand of the hint overlay, which taps over and over.
class Hinter_hand_control : public Component {
    COMPONENT(Hinter_hand_control, Component)

    ENUM(DirState, None = 0, Forward = 1, Backward = 2);
    using callbackChangeBackwardDirction = Callback<void()>;

    Ref<Object> pivot_hand_inner;
    float life_time = 1.f;  // seconds of one tap
    FIELDS(pivot_hand_inner, life_time)

    Vec3 a_pos;  // the local positions between which it moves
    Vec3 b_pos;
    callbackChangeBackwardDirction change_backward_dir_func;  // at the start of each tap

    void PlayStart();
    void DoFinish();

private:
    void on_update() override;

    DirState _dir_state = DirState::None;
    Vec3 _dir;
    float _cur_time = 0.f;
};

}  // namespace vorn
