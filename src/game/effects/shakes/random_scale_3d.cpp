/*
 * Chains pulses of random strength without a gap until a stop is asked for. Each pulse stretches
 * or flattens the height along half a sine, and DoReset restores the scale of 1.
 */
#include "game/effects/shakes/random_scale_3d.h"

namespace vorn {

REGISTER_COMPONENT(RandomScale3D)

bool RandomScale3D::StartNow() {
    if (_vib_on) return false;
    begin_pulse();
    return true;
}

void RandomScale3D::begin_pulse() {
    _vib_on = true;
    _soon_stop = false;
    _run_tick = 0.f;
    _vib_scale = ShowRng::real(min_vib_scale, max_vib_scale);
    _create_smooke_on = _vib_scale > 0.f;
}

void RandomScale3D::Run(float seconds) {
    if (!_vib_on) return;
    _run_tick += seconds;
    if (_run_tick >= vib_time) return _soon_stop ? DoReset() : begin_pulse();

    const float progress = _run_tick / vib_time;
    // The exchange lets a pulse smoke once, on the first frame at or past its peak.
    if (progress >= .5f && std::exchange(_create_smooke_on, false)) puff();
    // With _vib_scale .3 the height reaches 1.3 at half time.
    pivot_vib->set_local_scale({1.f, 1.f + _vib_scale * std::sin(progress * pi), 1.f});
}

void RandomScale3D::puff() const {
    if (!smoke_effect_template) return;
    for (const Ref<Object> pipe : {pivot_L_smoke, pivot_R_smoke}) {
        if (pipe) instantiate(smoke_effect_template, {.position = pipe->position(), .rotation = pipe->rotation()});
    }
}

void RandomScale3D::DoReset() {
    _soon_stop = _vib_on = false;
    pivot_vib->set_local_scale(1.f);
}

}  // namespace vorn
