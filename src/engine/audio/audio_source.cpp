/*
 * Keeps the time of playing sounds apart from the output that makes them heard. Starting a sound
 * records a voice with the clip seconds left and, if a mixer is open, asks it for a channel. The
 * step taken each frame counts the voices down, passes the current field values on to their
 * channels and drops voices that have run out. Sources with voices sit in one shared set, which
 * that step walks.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/running_set.h"

namespace engine {

REGISTER_COMPONENT(AudioSource)

namespace {

std::unique_ptr<Mixer> mixer;  // null: silent
RunningSet<AudioSource> sounding;

// The lower bound keeps a voice counting down, so one that does not loop ends. NaN fails the
// comparison and gives .05 too.
float playable_pitch(float pitch) { return pitch > .05f ? std::min(pitch, 10.f) : .05f; }

Mixer::Settings settings_of(const AudioSource& source, float volume_scale, bool is_one_shot) {
    return {source.mute ? 0.f : source.volume * volume_scale, playable_pitch(source.pitch),
            source.loop && !is_one_shot};
}

}  // namespace

Asset<AudioClip> AudioClip::find(std::string_view name) {
    static std::map<std::string, Asset<AudioClip>, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const std::size_t size = Content::file_size(Mixer::file_of(name));
    // Also keeps the unsigned subtraction below from wrapping. A failed lookup is not remembered,
    // so a later call asks again.
    if (size <= Mixer::wave_header_size) return nullptr;
    // A file of 44144 bytes has 44100 bytes of samples: 22050 samples, or 1 second.
    const auto samples = static_cast<float>(size - Mixer::wave_header_size) / sizeof(std::int16_t);
    return known[std::string(name)] = std::make_shared<AudioClip>(std::string(name), samples / Audio::sample_rate);
}

void AudioSource::play() {
    std::erase_if(voices_, [](const Voice& voice) {
        if (mixer && !voice.is_one_shot) mixer->stop(voice.channel);
        return !voice.is_one_shot;
    });
    start_voice(clip, 1.f, false);
}

void AudioSource::play_one_shot(const Asset<AudioClip>& shot, float volume_scale) {
    start_voice(shot, volume_scale, true);
}

void AudioSource::play_detached(const Asset<AudioClip>& shot, float volume) {
    if (mixer && shot) mixer->play(*shot, {.gain = volume});
}

void AudioSource::start_voice(const Asset<AudioClip>& sound, float volume_scale, bool is_one_shot) {
    sounding.remove(this);
    // Not `is_running`: another component's creation hook may play before this one's has run.
    if (sound && is_enabled() && object().is_active()) {
        // Channel 0, for no mixer or no idle voice, is still recorded below, so the time runs on
        // unheard.
        const unsigned channel = mixer ? mixer->play(*sound, settings_of(*this, volume_scale, is_one_shot)) : 0;
        voices_.push_back({sound->length, volume_scale, is_one_shot, channel});
    }
    if (is_playing()) sounding.add(this);
}

void AudioSource::stop() {
    for (const Voice& voice : voices_) {
        if (mixer) mixer->stop(voice.channel);
    }
    voices_.clear();
    sounding.remove(this);
}

void AudioSource::on_enable() {
    if (play_on_enable) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::advance(float seconds) {
    for (Voice& voice : voices_) {
        const Mixer::Settings settings = settings_of(*this, voice.volume_scale, voice.is_one_shot);
        if (mixer) mixer->adjust(voice.channel, settings);
        voice.remaining -= seconds * settings.pitch;
        // Starts over with the length of the present clip, which may have been swapped since. For
        // a one-shot settings.loop is false, so it ends.
        if (voice.remaining <= 0.f && settings.loop && clip) voice.remaining = clip->length;
    }
    // The mixer's channel is left to run out by its own clock.
    std::erase_if(voices_, [](const Voice& voice) { return voice.remaining <= 0.f; });
    if (voices_.empty()) sounding.remove(this);
}

bool Audio::open(Output output) {
    mixer = Mixer::open(output);
    return mixer != nullptr;
}

void Audio::close() { mixer.reset(); }

std::vector<std::int16_t> Audio::listen(int sample_count) {
    return mixer ? mixer->render(sample_count) : std::vector<std::int16_t>();
}

void Audio::advance(float seconds) {
    // Walks a copy, because a source whose last voice ends removes itself from the set.
    for (const Ref<AudioSource> source : std::vector(sounding.all())) {
        if (source) source->advance(seconds);
    }
}

}  // namespace engine
