#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio.h"

namespace engine {

/// A fixed pool of OpenAL sources. A channel number is never used twice, so an old one is harmless.
class Mixer {
public:
    struct Settings {
        float gain = 1.f;
        float pitch = 1.f;
        bool loop = false;
    };

    static constexpr std::size_t wave_header_size = 44;
    static std::string file_of(std::string_view clip_name) { return fmt::format("sounds/{}.wav", clip_name); }

    /// Null when there is no such device.
    static std::unique_ptr<Mixer> open(Audio::Output output);

    Mixer(ALCdevice* device, ALCcontext* context);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// The channel, or 0 when all are busy.
    unsigned play(const AudioClip& clip, Settings settings);
    void adjust(unsigned channel, Settings settings);
    void stop(unsigned channel);
    std::vector<std::int16_t> render(int sample_count);

private:
    struct Source {
        ALuint id = 0;
        unsigned channel = 0;
    };

    ALuint buffer_of(const AudioClip& clip);
    Source* source_of(unsigned channel);

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Source, 48> sources_;
    std::map<std::string, ALuint> buffers_;
    unsigned last_channel_ = 0;
};

}  // namespace engine
