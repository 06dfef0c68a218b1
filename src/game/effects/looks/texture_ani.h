#pragma once

#include "game/effects/core/plain_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Plays a sprite sheet by moving the texture's offset. The material must already show one cell.
class TextureAni : public PlainEffect {
    COMPONENT(TextureAni, PlainEffect)

    int loop_time = 0;  // passes; 0 or less is endless
    int total = 0;      // frames
    float interval_time = 0.f;
    int num_u = 1;  // columns
    int num_v = 1;  // rows
    FIELDS(loop_time, total, interval_time, num_u, num_v)

    bool IsPlaying() const { return cur_state() == State::Playing; }
    void PlayStop();

private:
    bool begin() override;
    void advance(float seconds) override;
    void draw_frame() const;

    Countdown frame_time_;
    Vec2 _mainTextureScale{1.f};  // of one cell
    int _cur = 0;
    int _cur_loop = 0;
};

}  // namespace vorn
