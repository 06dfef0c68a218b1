#pragma once

#include "game/effects/core/spin.h"
#include "game/effects/core/tween_effect.h"
#include "game/prelude.h"

namespace vorn {

/// Tweens the scale, local position and colour of one puff.
class SmokeEx : public TweenEffect {
    COMPONENT(SmokeEx, TweenEffect)

    using RotInfo = RandomSpin;

    Vec3 start_scale, end_scale;
    Vec3 start_pos, end_pos;
    RotInfo rot_info;  // drawn at each start for an owner to read: the puff itself does not turn
    Color start_color, end_color;
    FIELDS(start_scale, end_scale, start_pos, end_pos, rot_info, start_color, end_color)

    /// The base step comes first, and then the puff's own: a puff whose pass ends in one frame completes in the next.
    void Run() override;

private:
    bool begin() override;
    void advance(float /*seconds*/) override {}
    /// Once the pass is over the colour keeps the value of the frame before.
    void apply(float factor) override;

    Ref<Renderer> _rend;
};

}  // namespace vorn
