#pragma once

#include "game/effects/core/stepped_effect.h"
#include "game/prelude.h"

namespace vorn {

/// Leaves `num` copies over `life_time`, each of which changes size and fades away.
class AfterImageMaker : public SteppedEffect {
    COMPONENT(AfterImageMaker, SteppedEffect)

    float afterimage_time = 0.f;
    Ref<Object> afterimage_template;
    int num = 1;
    Vec3 start_scale, end_scale;
    FIELDS(afterimage_time, afterimage_template, num, start_scale, end_scale)

private:
    bool begin() override;
    std::optional<float> step(int index) override;
    void leave_image() const;
    float term_time() const { return life_time / static_cast<float>(num); }
};

}  // namespace vorn
