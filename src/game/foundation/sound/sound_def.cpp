/*
 * Makes the random choices for sounds: a volume within a range, and one clip from a list.
 */
#include "game/foundation/sound/sound_def.h"

#include "game/foundation/util/array_util.h"

namespace vorn {

float random_volume(float default_volume, float max_volume) {
    // With default 1 and maximum 0 the result is 1.
    return default_volume >= max_volume ? default_volume : SoundRng::real(default_volume, max_volume);
}

const Asset<AudioClip>& random_clip(const std::vector<Asset<AudioClip>>& clips) {
    return random_element<SoundRng>(clips);
}

}  // namespace vorn
