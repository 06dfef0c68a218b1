#pragma once

#include "game/effects/core/spin.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/prelude.h"

namespace vorn {

/// A glow that pulses without end, each time with a new size, length, angle and spin.
class SpotLightSub : public TintedAlphaBlend {
    COMPONENT(SpotLightSub, TintedAlphaBlend)

    float min_lifetime = 0.f, max_lifetime = 0.f;
    float min_scale = 1.f, max_scale = 1.5f;
    float min_speed = 0.f, max_speed = 0.f;  // degrees a second
    Vec3 factor_eular = axis::forward;
    FIELDS(min_lifetime, max_lifetime, min_scale, max_scale, min_speed, max_speed, factor_eular)

private:
    bool begin() override;
    void Run() override;

    Spin spin_;
};

/// A cluster of such glows, which plays until it is stopped.
class SpotLightEff : public BaseEffect {
    COMPONENT(SpotLightEff, BaseEffect)

    int num = 0;  // counts only while `particles` is empty
    Ref<SpotLightSub> particle_template;
    std::vector<Ref<SpotLightSub>> particles;  // an empty slot is filled from the template
    FIELDS(num, particle_template, particles)

    bool Preloading() override;
    void DoFinish() override;

private:
    bool begin() override;

    bool _preloading = false;
};

}  // namespace vorn
