#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/damped_wave.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

class ImageFont;

/// A damage pop: it waits, grows in, wobbles, ripples its number and fades. It sets `life_time` to 0 and keeps its
/// own times.
class Damage : public BaseEffect {
    COMPONENT(Damage, BaseEffect)

    ENUM(SubState, None = -1, Waiting, Scaling, Vibration, Hold, FadeOut, Max);

    bool loop = false;
    Ref<ImageFont> num_image_font;  // optional
    int num = 0;
    Vec3 num_scale;
    Vec3 delta_scale{1.f, 1.f, 0.f};
    int count_vib = 3;
    Vec3 amplitude_vib{.3f, .3f, 0.f};
    float waiting_time = 0.f;
    float scaling_time = .05f;  // a half-wave lasts twice as long
    float fadeout_time = 1.f;
    FIELDS(loop, num_image_font, num, num_scale, delta_scale, count_vib, amplitude_vib, waiting_time, scaling_time,
           fadeout_time)

    SubState sub_state() const { return _sub_state; }
    Color cur_material_color() const;

private:
    bool begin() override;
    void advance(float seconds) override;
    void RunStop() override { replay_or_complete(loop); }
    void wobble(float seconds);
    void hold();
    void fade(float seconds);

    SubState _sub_state = SubState::None;
    Countdown wait_;
    DampedWave wave_;
    PassClock fade_;
};

}  // namespace vorn
