#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

/// Opens the speakers with the standard error stream shut. Without a sound device the library and the system's sound
/// layer below it each print their own errors, which would bury the one line in which the game says so.
ALCdevice* open_speakers_quietly() {
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (kept >= 0 && nowhere >= 0) dup2(kept, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
    if (kept >= 0) close(kept);
    return device;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open(Audio::Output output) {
    const bool is_loopback = output == Audio::Output::loopback;
    ALCdevice* device = is_loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : open_speakers_quietly();
    if (!device) return nullptr;
    // The mixer sends nothing to effects, and each of the library's 256 voices keeps room for two sends unless told.
    ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS,
                           0,
                           ALC_FORMAT_CHANNELS_SOFT,
                           ALC_MONO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_SHORT_SOFT,
                           ALC_FREQUENCY,
                           Audio::sample_rate,
                           0};
    if (!is_loopback) attributes[2] = 0;  // what follows is the format that a loopback device hands out
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_unique<Mixer>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    for (Source& source : sources_) alGenSources(1, &source.id);
}

Mixer::~Mixer() {
    for (const Source& source : sources_) alDeleteSources(1, &source.id);
    for (const auto& buffer : buffers_) alDeleteBuffers(1, &buffer.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint Mixer::buffer_of(const AudioClip& clip) {
    ALuint& buffer = buffers_[clip.name];
    if (buffer != 0) return buffer;
    const std::string wave = Content::file(file_of(clip.name)).value_or("");
    const std::string_view samples = std::string_view(wave).substr(std::min(wave_header_size, wave.size()));
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size()), Audio::sample_rate);
    return buffer;
}

Mixer::Source* Mixer::source_of(unsigned channel) {
    const auto found = std::ranges::find(sources_, channel, &Source::channel);
    return channel == 0 || found == sources_.end() ? nullptr : &*found;
}

unsigned Mixer::play(const AudioClip& clip, Settings settings) {
    const auto idle = std::ranges::find_if(sources_, [](const Source& source) {
        ALint state = 0;
        alGetSourcei(source.id, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    });
    if (idle == sources_.end()) return 0;
    idle->channel = ++last_channel_;
    alSourcei(idle->id, AL_BUFFER, static_cast<ALint>(buffer_of(clip)));
    adjust(idle->channel, settings);
    alSourcePlay(idle->id);
    return idle->channel;
}

void Mixer::adjust(unsigned channel, Settings settings) {
    const Source* source = source_of(channel);
    if (!source) return;
    alSourcef(source->id, AL_GAIN, clamp01(settings.gain));
    alSourcef(source->id, AL_PITCH, settings.pitch);
    alSourcei(source->id, AL_LOOPING, settings.loop);
}

void Mixer::stop(unsigned channel) {
    if (const Source* source = source_of(channel)) alSourceStop(source->id);
}

std::vector<std::int16_t> Mixer::render(int sample_count) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sample_count));
    alcRenderSamplesSOFT(device_, samples.data(), sample_count);
    return samples;
}

}  // namespace engine
