#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/particles.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Scatters specks in a box that fade away, for `life_time` or, when that is 0 or less, until it is stopped.
class DustGenerator : public BaseEffect {
    COMPONENT(DustGenerator, BaseEffect)

    Ref<Object> prefDust;
    Vec3 center;
    Vec3 size;  // half the box
    float time_emitted = 1.f;
    int max_emitted_per_time = 5;
    float min_life_time = .5f, max_life_time = 1.f;
    float add_max_scale = 0.f;
    Color clr_dust;
    int max_particles = 30;  // alive at once
    FIELDS(prefDust, center, size, time_emitted, max_emitted_per_time, min_life_time, max_life_time, add_max_scale,
           clr_dust, max_particles)

private:
    bool begin() override { return batches_.start(life_time, max_emitted_per_time); }
    void advance(float seconds) override;
    void RunStop() override;
    void make_speck();

    BatchClock batches_;
    ParticleHolder particles_{"dust particles"};
};

}  // namespace vorn
