#pragma once

#include "game/effects/core/materials.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Lights up a body through its emission colour: a flash when it is hurt, a pulse or a steady glow under a debuff.
class FlashOutEffect : public Component {
    COMPONENT(FlashOutEffect, Component)

    ENUM(ACT, NONE, ONCE, LOOP, KEEP);

    RendererSet apply_renderer;
    Color flash_color = colors::white;
    FIELDS(apply_renderer, flash_color)

    /// Collects the renderers that can glow; unless `always`, only when there are none yet.
    void SetAuto(bool always);
    /// A single flash interrupts a pulse or a steady glow, which then comes back. False without renderers.
    bool Play(float flash_time, bool is_loop);
    void SetColor(Color color);
    /// Resets, unless another cause has set its own colour since.
    void OffColor(Color color);
    void DoReset();

    static bool IsRemember(ACT act) { return act == ACT::LOOP || act == ACT::KEEP; }

private:
    void on_update() override;
    void glow(float intensity);

    ACT _act = ACT::NONE;
    ACT _remember_act = ACT::NONE;
    float _loop_time = 0.f;
    Countdown _remain_time;
};

}  // namespace vorn
