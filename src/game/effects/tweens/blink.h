#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/materials.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Switches renderers off and on every `life_time`.
class Blink : public BaseEffect {
    COMPONENT(Blink, BaseEffect)

    ENUM(Type, Normal, Simple);  // a simple one only shows them for one period

    Type type = Type::Normal;
    int count_cycle = 1;  // 0 or less is endless
    bool start_active = true;
    RendererSet renderers;  // empty: all below the object
    FIELDS(type, count_cycle, start_active, renderers)

    bool Preloading() override;

private:
    void init() override;
    bool begin() override;
    void advance(float seconds) override;
    void show_period();

    PassClock periods_;
};

/// Shows and hides its whole object, stepped by its owner.
class BlinkEx : public Component {
    COMPONENT(BlinkEx, Component)

    float blink_on_tick = 0.f;  // seconds
    float blick_off_tick = 0.f;
    FIELDS(blink_on_tick, blick_off_tick)

    bool is_active() const { return _is_active_now; }
    void PlayStart();
    void run();
    /// Leaves the object hidden.
    void DoFinish();

private:
    void begin_phase(bool shown);

    Countdown _remain_tick;
    bool _is_view = false;
    bool _is_active_now = false;
};

}  // namespace vorn
