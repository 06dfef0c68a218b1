#pragma once

#include "game/prelude.h"

namespace vorn {

/// A voice of its own, such as a character's cries of pain.
class AutoSoundFx : public Component {
    COMPONENT(AutoSoundFx, Component)

    std::vector<Asset<AudioClip>> arr_audio_clip;
    Ref<AudioSource> audioSource;
    FIELDS(arr_audio_clip, audioSource)

    /// One of the clips at random, unless the last one still sounds.
    void PlaySound();
};

}  // namespace vorn
