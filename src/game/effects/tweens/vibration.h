#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/damped_wave.h"
#include "game/prelude.h"

namespace vorn {

/// Wobbles the local scale about its present value, over `life_time`.
class Vibration : public BaseEffect {
    COMPONENT(Vibration, BaseEffect)

    int count_vib = 0;   // half-waves
    Vec3 amplitude_vib;  // of the first
    FIELDS(count_vib, amplitude_vib)

protected:
    bool begin() override;
    void advance(float seconds) override;

    DampedWave wave_;
};

/// Grows from nothing to `delta_scale` and wobbles there, all within `life_time`.
class VibrationEx : public Vibration {
    COMPONENT(VibrationEx, Vibration)

    Vec3 delta_scale;
    FIELDS(delta_scale)

private:
    bool begin() override;
};

struct EffectUtil {
    /// Replaces the text and bounces it; unless `always`, only when it differs.
    static void ShowTextVib(Ref<TextMesh> label, const std::string& text, bool always);
};

}  // namespace vorn
