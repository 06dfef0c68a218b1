#include "game/foundation/sound/sound_def.h"

namespace vorn {

namespace {

// What is heard must not change what happens, so sound leaves the game's own random stream alone.
RandomStream stream;

}  // namespace

float random_volume(float default_volume, float max_volume) {
    return default_volume >= max_volume ? default_volume : stream.real(default_volume, max_volume);
}

const Asset<AudioClip>& random_clip(const std::vector<Asset<AudioClip>>& clips) {
    return clips.at(stream.integer(0, static_cast<int>(clips.size())));
}

}  // namespace vorn
