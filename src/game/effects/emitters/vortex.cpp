#include "game/effects/emitters/vortex.h"

#include "engine/render/renderer.h"
#include "game/effects/core/materials.h"
#include "game/effects/core/particles.h"

namespace vorn {

REGISTER_COMPONENT(Vortex)
REGISTER_COMPONENT(VortexGenerator)

bool Vortex::begin() {
    if (life_time <= 0.f) return refuse_start("life_time '0'");
    _z_rot = Rng::real(angle, 180.f - angle);
    if (cur_state() == State::None) _org_scale = object().local_scale();
    half_waves_.start(life_time, count_vib);
    spin_ = {random_angle(), local_rot_speed};
    spin_.pose(object(), axis::forward);
    object().set_local_position(start_pos);
    set_material_alpha(object().get<Renderer>(), 0.f);
    return true;
}

void Vortex::advance(float seconds) {
    if (count_vib <= 0 || half_waves_.advance(seconds)) {
        object().set_active(false);
        return Stop();
    }
    const float half_waves_left =
        static_cast<float>(count_vib - half_waves_.passes_done() - 1) + half_waves_.remaining();
    const float strength = ease(Ease::hump, half_waves_left / static_cast<float>(count_vib));
    set_material_alpha(object().get<Renderer>(), strength);
    object().set_local_scale(_org_scale * strength);

    spin_.turn(object(), axis::forward, seconds);
    object().set_local_position(start_pos + wave_offset());
    orbit_about_z(object(), start_pos, _z_rot);
}

Vec3 Vortex::wave_offset() const {
    constexpr float growth_step = 1.25f;
    Vec2 amplitude = amplitude_vib;
    float travelled = 0.f;
    float growth = 1.f;
    for (int done = 0; done < half_waves_.passes_done(); ++done) {
        travelled += amplitude.x;
        growth *= growth_step;
        amplitude *= Vec2(growth, -growth);
    }
    const float remaining = half_waves_.remaining();
    return {travelled + amplitude.x * ease(Ease::linear, remaining), amplitude.y * ease(Ease::hump, remaining), 0.f};
}

void VortexGenerator::advance(float seconds) {
    had_frame_ = true;
    remove_spent();
    const int due = batches_.advance(seconds, time_emitted);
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
    if (!std::exchange(had_frame_, true)) return complete();
    PlainEffect::idle();
}

void VortexGenerator::make_vortex() {
    const Ref<Vortex> vortex = arBuffer.emplace_back(spawn_under(object(), prefVortex))->add<Vortex>();
    vortex->start_pos = random_point_in_box(object(), center, size);
    vortex->count_vib = Rng::integer(min_count_vib, max_count_vib + 1);
    vortex->life_time = Rng::real(min_life_time, max_life_time);
    vortex->local_rot_speed = Rng::real(min_rot_speed, max_rot_speed);
    vortex->angle = 45.f;
    vortex->amplitude_vib = random_between(min_amplitude_vib, max_amplitude_vib);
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
