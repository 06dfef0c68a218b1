#pragma once

#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// A muzzle flash that shoots out and is gone. The weapon activates its object and calls `startNow`.
class GunLineEffInst : public Component {
    COMPONENT(GunLineEffInst, Component)

    Vec3 start_scale{.5f};
    Vec3 target_scale{1.f};  // passed after a third of the time: the flash grows on to pi times the change
    float run_tick = 1.f;    // seconds
    FIELDS(start_scale, target_scale, run_tick)

    void init();
    void startNow() { startNow(run_tick); }
    void startNow(float seconds);
    void offNow() { object().set_active(false); }

    /// A line's width ignores the transform, so it is scaled here.
    void setWidthByWorld() { setWidthByRate(object().world_scale().y); }
    void setWidthByRate(float rate) { setWidth(_original_width * rate); }
    void setWidth(float width);

private:
    void on_create() override { init(); }
    void on_update() override;

    Ticker _ticker;
    Ref<LineRenderer> _line_render;
    float _original_width = 1.f;
    bool _init_flag = false;
};

}  // namespace vorn
