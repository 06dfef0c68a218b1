#pragma once

#include "game/prelude.h"

namespace vorn {

/// The chugging of an engine: random pulses of a body's height, with smoke at each upward one. Stepped by its owner.
class RandomScale3D : public Component {
    COMPONENT(RandomScale3D, Component)

    Ref<Object> pivot_vib;  // at rest its scale is 1
    float min_vib_scale = -.2f;
    float max_vib_scale = .3f;
    float vib_time = .12f;
    Ref<Object> smoke_effect_template;  // optional; it must destroy itself
    Ref<Object> pivot_L_smoke;
    Ref<Object> pivot_R_smoke;
    FIELDS(pivot_vib, min_vib_scale, max_vib_scale, vib_time, smoke_effect_template, pivot_L_smoke, pivot_R_smoke)

    /// False when it is already pulsing.
    bool StartNow();
    void Run(float seconds);
    /// After the present pulse.
    void PleaseStop() { _soon_stop = true; }
    void DoReset();

private:
    void begin_pulse();
    void puff() const;

    float _vib_scale = 0.f;
    float _run_tick = 0.f;
    bool _vib_on = false;
    bool _soon_stop = false;
    bool _create_smooke_on = false;
};

}  // namespace vorn
