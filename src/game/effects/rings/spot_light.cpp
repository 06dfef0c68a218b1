#include "game/effects/rings/spot_light.h"

#include "game/effects/core/particles.h"
#include "game/foundation/sprites/normal_plane.h"

namespace vorn {

REGISTER_COMPONENT(SpotLightSub)
REGISTER_COMPONENT(SpotLightEff)

bool SpotLightSub::begin() {
    spin_ = {random_angle(), ShowRng::real(min_speed, max_speed)};
    if (ShowRng::integer(0, 2) == 1) factor_eular = -factor_eular;
    spin_.pose(object(), factor_eular);
    object().set_local_scale(ShowRng::real(min_scale, max_scale));
    life_time = ShowRng::real(min_lifetime, max_lifetime);
    count_cycle = 1;
    return TintedAlphaBlend::begin();
}

void SpotLightSub::Run() {
    spin_.turn(object(), factor_eular, Time::delta());
    TintedAlphaBlend::Run();
    if (!is_playing()) PlayStart();
}

bool SpotLightEff::Preloading() {
    if (_preloading) return true;
    if (particles.empty() && particle_template) particles.resize(std::max(num, 0));
    const bool has_gap = std::ranges::any_of(particles, [](Ref<SpotLightSub> glow) { return !glow; });
    if (particles.empty() || (has_gap && !particle_template)) {
        const std::string template_name = particle_template ? particle_template->object().name() : "none";
        return refuse_start("[NEED] num : {}, template : {} > {}", num, template_name, object().name());
    }
    for (Ref<SpotLightSub>& glow : particles) {
        if (!glow) glow = spawn_under(object(), particle_template->object(), object().position())->get<SpotLightSub>();
        if (const Ref<NormalPlane> plane = glow->object().get<NormalPlane>()) plane->makeInit();
    }
    hide_all(particles);
    _preloading = true;
    return true;
}

bool SpotLightEff::begin() {
    for (const Ref<SpotLightSub> glow : particles) {
        if (glow) glow->PlayStart();
    }
    return true;
}

void SpotLightEff::DoFinish() {
    for (const Ref<SpotLightSub> glow : particles) {
        if (glow) glow->DoFinish();
    }
    BaseEffect::DoFinish();
}

}  // namespace vorn
