#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A baked sound of content/sounds.
struct AudioClip {
    std::string name;
    float length = 0.f;  // seconds

    static Asset<AudioClip> find(std::string_view name);
};

/// Plays its clip, and any number of one-shots on top. Sound is not positional. What `is_playing` says follows the
/// frame clock, so it is the same with and without a sound device. Disabling or deactivating stops everything.
class AudioSource : public Component {
    COMPONENT(AudioSource, Component)

    // A change takes effect within the frame, on what is already playing too.
    Asset<AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;  // also scales the duration
    bool loop = false;
    bool mute = false;
    bool play_on_enable = false;
    FIELDS(clip, volume, pitch, loop, mute, play_on_enable)

    /// From the start, even when it is playing.
    void play();
    void play_one_shot(const Asset<AudioClip>& shot, float volume_scale = 1.f);
    void stop();
    bool is_playing() const { return !voices_.empty(); }

    /// Plays a clip that belongs to no source.
    static void play_detached(const Asset<AudioClip>& shot, float volume = 1.f);

private:
    friend class Audio;

    struct Voice {
        float remaining;  // seconds of the clip at pitch 1
        float volume_scale;
        bool is_one_shot;
        unsigned channel;  // of the mixer; 0 when nothing is heard
    };

    void on_enable() override;
    void on_disable() override;
    void start_voice(const Asset<AudioClip>& sound, float volume_scale, bool is_one_shot);
    void advance(float seconds);

    std::vector<Voice> voices_;
};

}  // namespace engine
