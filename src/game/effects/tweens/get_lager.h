#pragma once

#include "game/effects/core/plain_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// Grows or shrinks its object evenly, fast at first.
class GetLager : public PlainEffect {
    COMPONENT(GetLager, PlainEffect)

    float start_scale = 0.f;
    float end_scale = 0.f;
    float life_time = 0.f;
    FIELDS(start_scale, end_scale, life_time)

    void PlayStop() { Stop(); }

private:
    bool begin() override;
    void advance(float seconds) override;

    PassClock clock_;
};

}  // namespace vorn
