#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/audio/audio.h"

namespace engine {

/// A fixed number of voices mixed into one mono stream, for the speakers or for whoever asks. A channel number is never
/// used twice, so an old one is harmless.
class Mixer {
public:
    struct Settings {
        float gain = 1.f;
        float pitch = 1.f;
        bool loop = false;
    };

    static constexpr std::size_t wave_header_size = 44;
    static constexpr std::size_t voice_count = 48;
    static std::string file_of(std::string_view clip_name) { return fmt::format("sounds/{}.wav", clip_name); }

    /// Null when there is no such device.
    static std::unique_ptr<Mixer> open(Audio::Output output);

    explicit Mixer(std::uint32_t device);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// The channel, or 0 when all are busy.
    unsigned play(const AudioClip& clip, Settings settings);
    void adjust(unsigned channel, Settings settings);
    void stop(unsigned channel);
    /// The next samples of a mix that has no device.
    std::vector<std::int16_t> render(int sample_count);

private:
    struct Voice {
        std::span<const std::int16_t> samples;
        double position = 0.;  // in samples of the clip
        float heard_gain = 0.;
        Settings settings;
        unsigned channel = 0;
        bool playing = false;
        bool stopping = false;  // fading out, to be freed once silent
    };

    /// Holds the device's own thread off the voices while it lives.
    class Lock {
    public:
        explicit Lock(std::uint32_t device);
        ~Lock();

    private:
        std::uint32_t device_;
    };

    static void fill(void* mixer, std::uint8_t* stream, int bytes);
    std::span<const std::int16_t> samples_of(const AudioClip& clip);
    Voice* voice_of(unsigned channel);
    void mix(std::span<std::int16_t> output);
    void mix_voice(Voice& voice, std::span<float> sum);

    std::uint32_t device_;  // 0: none, the mix is rendered on request
    std::array<Voice, voice_count> voices_;
    std::map<std::string, std::vector<std::int16_t>, std::less<>> clips_;
    unsigned last_channel_ = 0;
    float loudest_ = 1.f;  // of the recent mix, for the limiter
};

}  // namespace engine
