/*
 * Animates single glows and generates groups of them. A Vortex runs through its half-waves,
 * setting alpha, scale, spin and position each frame, and deactivates its object at the end. The
 * generator takes that inactive state as the sign to destroy the object. It makes new vortices
 * while it plays, and in wind_down only removes them until none is left and it can complete.
 */
#include "game/effects/emitters/vortex.h"

#include <numbers>

#include "engine/render/renderer.h"
#include "game/effects/core/materials.h"
#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(Vortex)
REGISTER_COMPONENT(VortexGenerator)

bool Vortex::begin() {
    if (life_time <= 0.f) return refuse_start("life_time '0'");
    // With an `angle` of 45 the axis points anywhere from 45 to 135 degrees, so it can lean to
    // either side of the vertical.
    _z_rot = ShowRng::real(angle, 180.f - angle);
    // Read only before the first play: advance overwrites the local scale, and a replay would
    // otherwise take the shrunken one as its base.
    if (cur_state() == State::None) _org_scale = object().local_scale();
    // Kept apart because `count_vib` goes down during the play, while the fade needs the full
    // number.
    _total_half_waves = count_vib;
    half_waves_.start(life_time, count_vib);
    half_waves_ended_ = 0;
    _cur_vib_factor = 1.f;
    _start_vib = 0.f;
    _cur_x = 0.f;
    spin_ = {random_angle(), local_rot_speed};
    spin_.pose(object(), axis::forward);
    object().set_local_position(start_pos);
    set_material_alpha(object().get<Renderer>(), 0.f);
    return true;
}

void Vortex::advance(float seconds) {
    // The test for zero half-waves also guards the division by `_total_half_waves` below.
    if (_total_half_waves <= 0 || half_waves_.advance(seconds)) {
        object().set_active(false);
        return Stop();
    }
    // One long frame can end several half-waves, and each must still take its step in count, width
    // and phase.
    for (; half_waves_ended_ < half_waves_.passes_done(); ++half_waves_ended_) end_half_wave();
    // With 4 half-waves, 1 done and half of the present one remaining, this is 4 - 1 - 1 + .5 =
    // 2.5, and the hump is read at 2.5 / 4 = .625.
    const float half_waves_left =
        static_cast<float>(_total_half_waves - half_waves_.passes_done() - 1) + half_waves_.remaining();
    const float strength = ease(Ease::hump, half_waves_left / static_cast<float>(_total_half_waves));
    set_material_alpha(object().get<Renderer>(), strength);
    object().set_local_scale(_org_scale * strength);

    spin_.turn(object(), axis::forward, seconds);
    object().set_local_position(start_pos + wave_offset());
    // The wave is laid out untilted first and then turned about `start_pos`, so the position must
    // be set before this call.
    orbit_about_z(object(), start_pos, _z_rot);
}

void Vortex::end_half_wave() {
    constexpr float growth_step = 1.25f;
    --count_vib;
    // The distance covered is added with the old amplitude, so this must come before the widening.
    _cur_x += amplitude_vib.x;
    _cur_vib_factor *= growth_step;
    // The growth compounds: an amplitude of 1 becomes 1.25 after the first half-wave and about
    // 1.95 after the second, as the factor itself has risen to 1.5625.
    amplitude_vib *= _cur_vib_factor;
    // Half a turn of phase flips the sine, so the next half-wave swings to the other side.
    _start_vib += std::numbers::pi_v<float>;
}

Vec3 Vortex::wave_offset() const {
    const float remaining = half_waves_.remaining();
    const float swing = std::sin((1.f - remaining) * std::numbers::pi_v<float> + _start_vib);
    return {_cur_x + amplitude_vib.x * ease(Ease::linear, remaining), amplitude_vib.y * swing, 0.f};
}

void VortexGenerator::advance(float seconds) {
    had_frame_ = true;
    remove_spent();
    const int due = batches_.advance(seconds, time_emitted);
    // Vortices due beyond the limit are given up for this frame, as `due` is not kept.
    for (int made = 0; made < due && std::ssize(arBuffer) < most_vortices; ++made) make_vortex();
    if (batches_.is_over()) Stop();
}

void VortexGenerator::wind_down(float) {
    had_frame_ = true;
    remove_spent();
    if (!arBuffer.empty()) return;
    complete();
    set_enabled(false);
}

void VortexGenerator::idle() {
    // The flag is still false only if no frame has passed in any state. That first idle frame
    // completes the generator; later ones go to the base class.
    if (!std::exchange(had_frame_, true)) return complete();
    PlainEffect::idle();
}

void VortexGenerator::make_vortex() {
    const Ref<Vortex> vortex = arBuffer.emplace_back(spawn_under(object(), prefVortex))->add<Vortex>();
    vortex->start_pos = random_point_in_box(object(), center, size);
    vortex->count_vib = ShowRng::integer(min_count_vib, max_count_vib + 1);
    vortex->life_time = ShowRng::real(min_life_time, max_life_time);
    vortex->local_rot_speed = ShowRng::real(min_rot_speed, max_rot_speed);
    vortex->angle = 45.f;
    vortex->amplitude_vib = random_between(min_amplitude_vib, max_amplitude_vib);
    // A vortex that refuses to start is hidden, and the next remove_spent then destroys it.
    set_shown(vortex, vortex->PlayStart());
}

void VortexGenerator::remove_spent() {
    std::erase_if(arBuffer, [](Ref<Object> vortex) {
        if (vortex && vortex->is_active_self()) return false;
        destroy(vortex);
        return true;
    });
}

}  // namespace vorn
