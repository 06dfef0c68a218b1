/*
 * Plays random clips on a source of its own, but follows the scene manager's effect mute; without
 * a manager it counts as unmuted.
 */
#include "game/foundation/sound/auto_sound_fx.h"

#include "engine/audio/audio_source.h"
#include "game/foundation/sound/sound_manager.h"

namespace vorn {

REGISTER_COMPONENT(AutoSoundFx)

void AutoSoundFx::PlaySound() {
    const Ref<SoundManager> sounds = SoundManager::instance();
    // The check for an empty list must come before random_clip, which needs at least one clip.
    if ((sounds && sounds->mute_effect()) || !audioSource || audioSource->is_playing() || arr_audio_clip.empty())
        return;
    audioSource->clip = random_clip(arr_audio_clip);
    audioSource->play();
}

}  // namespace vorn
