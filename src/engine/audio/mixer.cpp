#include "engine/audio/mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int samples_per_fill = 512;  // about 23 ms
constexpr int samples_per_step = 64;   // a change of gain is spread over one step, so that it does not click
// How much of its reduction the limiter keeps from one sample to the next: it lets go over about 50 ms.
constexpr float limiter_hold = .999f;

/// Opens the speakers with the standard error stream shut. Without a sound device the system's sound layers each
/// print their own errors, which would bury the one line in which the game says so. 0 when there are none.
SDL_AudioDeviceID open_speakers_quietly(SDL_AudioSpec& wanted) {
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    // The sound layer stays up once started, even with no device: shutting it down waits for the thread that watches
    // for devices, a tenth of a second on the way to the first picture.
    const SDL_AudioDeviceID device =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (kept >= 0 && nowhere >= 0) dup2(kept, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
    if (kept >= 0) close(kept);
    return device;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open(Audio::Output output) {
    auto mixer = std::make_unique<Mixer>(0);
    if (output == Audio::Output::loopback) return mixer;
    // In the device's own format the layer below converts it to what the speakers take.
    SDL_AudioSpec wanted{.freq = Audio::sample_rate,
                         .format = AUDIO_S16SYS,
                         .channels = 1,
                         .samples = samples_per_fill,
                         .callback = fill,
                         .userdata = mixer.get()};
    mixer->device_ = open_speakers_quietly(wanted);
    if (mixer->device_ == 0) return nullptr;
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

Mixer::Mixer(std::uint32_t device) : device_(device) {}

Mixer::~Mixer() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

Mixer::Lock::Lock(std::uint32_t device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

Mixer::Lock::~Lock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

std::span<const std::int16_t> Mixer::samples_of(const AudioClip& clip) {
    if (const auto found = clips_.find(clip.name); found != clips_.end()) return found->second;
    const std::string wave = Content::file(file_of(clip.name)).value_or("");
    const std::size_t bytes = wave.size() - std::min(wave_header_size, wave.size());
    std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), wave.data() + wave.size() - bytes, samples.size() * sizeof(std::int16_t));
    return clips_[clip.name] = std::move(samples);
}

Mixer::Voice* Mixer::voice_of(unsigned channel) {
    const auto found = std::ranges::find(voices_, channel, &Voice::channel);
    return channel == 0 || found == voices_.end() ? nullptr : &*found;
}

unsigned Mixer::play(const AudioClip& clip, Settings settings) {
    // The device's thread never reads the clips themselves, only the voices.
    const std::span<const std::int16_t> samples = samples_of(clip);
    const Lock lock(device_);
    const auto idle = std::ranges::find(voices_, false, &Voice::playing);
    if (idle == voices_.end()) return 0;
    // From silence it is turned up over the first step of the mix, as a clip may begin in the middle of its wave.
    *idle = {.samples = samples,
             .heard_gain = 0.f,
             .settings = settings,
             .channel = ++last_channel_,
             .playing = !samples.empty()};
    return idle->channel;
}

void Mixer::adjust(unsigned channel, Settings settings) {
    const Lock lock(device_);
    if (Voice* voice = voice_of(channel)) voice->settings = settings;
}

void Mixer::stop(unsigned channel) {
    const Lock lock(device_);
    // Cut off in the middle of its wave, a voice would click.
    if (Voice* voice = voice_of(channel)) voice->stopping = true;
}

std::vector<std::int16_t> Mixer::render(int sample_count) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(sample_count, 0)));
    mix(samples);
    return samples;
}

void Mixer::fill(void* mixer, std::uint8_t* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

void Mixer::mix(std::span<std::int16_t> output) {
    std::array<float, samples_per_step> sum;
    for (std::size_t done = 0; done < output.size(); done += sum.size()) {
        const std::span<float> step = std::span(sum).first(std::min(sum.size(), output.size() - done));
        std::ranges::fill(step, 0.f);
        for (Voice& voice : voices_) {
            if (voice.playing) mix_voice(voice, step);
        }
        // A crowd of loud sounds is turned down as a whole rather than clipped.
        for (std::size_t index = 0; index < step.size(); ++index) {
            loudest_ = std::max({std::abs(step[index]), loudest_ * limiter_hold, 1.f});
            output[done + index] = static_cast<std::int16_t>(std::lround(step[index] / loudest_ * 32767.f));
        }
    }
}

void Mixer::mix_voice(Voice& voice, std::span<float> sum) {
    const std::span<const std::int16_t> samples = voice.samples;
    const double length = static_cast<double>(samples.size());
    const float gain = clamp01(voice.settings.gain), gain_step = (gain - voice.heard_gain) / sum.size();
    const double pitch = voice.settings.pitch;
    for (std::size_t index = 0; index < sum.size(); ++index) {
        if (voice.stopping && voice.heard_gain <= 0.f) {
            voice.playing = false;
            return;
        }
        if (voice.position >= length) {
            if (!voice.settings.loop) {
                voice.playing = false;
                return;
            }
            voice.position = std::fmod(voice.position, length);
        }
        const auto at = static_cast<std::size_t>(voice.position);
        const float blend = static_cast<float>(voice.position - static_cast<double>(at));
        const std::size_t next = at + 1 < samples.size() ? at + 1 : (voice.settings.loop ? 0 : at);
        const float here = samples[at], there = next == at && !voice.settings.loop ? 0.f : samples[next];
        // A stopped voice fades at one pace, however the mix is asked for.
        voice.heard_gain =
            voice.stopping ? std::max(voice.heard_gain - 1.f / samples_per_step, 0.f) : voice.heard_gain + gain_step;
        sum[index] += (here + (there - here) * blend) * voice.heard_gain / 32768.f;
        voice.position += pitch;
    }
    if (!voice.stopping) voice.heard_gain = gain;
}

}  // namespace engine
