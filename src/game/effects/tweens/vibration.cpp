/*
 * Bounces an object's scale with a wave that begin sets up from the life time. Vibration swings
 * about the scale it finds, while VibrationEx grows from nothing to delta_scale. ShowTextVib uses
 * the latter to pop a label when its text changes.
 */
#include "game/effects/tweens/vibration.h"

#include "engine/render/renderer.h"

namespace vorn {

REGISTER_COMPONENT(Vibration)
REGISTER_COMPONENT(VibrationEx)

bool Vibration::begin() {
    // The wave takes the present scale as its centre, so a restart in mid-swing would adopt a
    // distorted one.
    if (is_playing()) return false;
    if (count_vib <= 0) return refuse_start("count_vib: {}", count_vib);
    const float vibration_time = life_time / static_cast<float>(count_vib);
    if (approximately(vibration_time, 0.f)) return refuse_start("vibration_time: {}", vibration_time);

    wave_.start(object().local_scale(), amplitude_vib, count_vib, vibration_time);
    return true;
}

void Vibration::advance(float seconds) {
    if (wave_.advance(seconds)) Stop();
    object().set_local_scale(wave_.value());
}

bool VibrationEx::begin() {
    if (life_time <= 0.f) return refuse_start("life_time: {}", life_time);
    // A life time of .32 with one vibration gives three parts of about .107 seconds.
    const float scaling_time = life_time / static_cast<float>(2 * count_vib + 1);
    if (approximately(scaling_time, 0.f)) return refuse_start("_scaling_time: {}", scaling_time);

    wave_.start_from_nothing(delta_scale, amplitude_vib, count_vib, scaling_time);
    object().set_local_scale(0.f);
    return true;
}

void EffectUtil::ShowTextVib(Ref<TextMesh> label, const std::string& text, bool always) {
    // Unchanged text keeps still unless the caller insists.
    if (!always && label->text == text) return;
    label->text = text;

    const Ref<VibrationEx> bounce = label->object().get_or_add<VibrationEx>();
    // In mid-bounce the scale is not the label's own.
    if (!bounce->is_playing()) bounce->delta_scale = label->object().local_scale();
    // Taken from the resting scale, so a label of scale 2 swings by .6 and repeated calls do not
    // build up.
    bounce->amplitude_vib = .3f * bounce->delta_scale;
    bounce->count_vib = 1;
    bounce->life_time = .32f;
    bounce->PlayStart();
}

}  // namespace vorn
