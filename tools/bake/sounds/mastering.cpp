/*
 * Scales raw samples to a target loudness, bends the peaks under the ceiling and packs the result
 * as a WAV file. master() measures the level first, then applies gain and limiter sample by
 * sample, and trims the tail last, because the threshold for inaudible refers to the final level.
 */
#include "bake/sounds/mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sounds {
namespace {

// An effect is judged by its loudest moment, a loop by its whole length. Loops lie under the effects.
constexpr float effect_decibels = -15;
constexpr float loop_decibels = -20;
constexpr std::size_t moment_samples = sample_rate / 15;

constexpr float knee = 0.5f;  // samples below it pass unchanged
constexpr float inaudible = 0.004f;
constexpr std::size_t fade_samples = sample_rate / 200;

/// The root mean square of the loudest stretch of `window` samples.
float loudest_level(const Samples& samples, std::size_t window) {
    // A running sum: each sample's square enters once and leaves when the window has moved past
    // it. A sound shorter than the window is still divided by the full window, so it counts as
    // quieter.
    double energy = 0;
    double greatest = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        greatest = std::max(greatest, energy);
    }
    return float(std::sqrt(greatest / double(window)));
}

float limit(float sample) {
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    constexpr float room = ceiling - knee;
    // tanh stays within 1, so the result stays within the ceiling, and its slope of 1 at zero
    // joins the unchanged part without a kink. A sample of 1.0 becomes about 0.83, and -1.0 about
    // -0.83.
    return std::copysign(knee + room * std::tanh(excess / room), sample);
}

void cut_tail(Samples& samples) {
    while (samples.size() > fade_samples && std::abs(samples.back()) < inaudible) samples.pop_back();
    // The fade is linear and reaches zero on the very last sample, so the clip does not end in a
    // click.
    for (std::size_t from_end = 0; from_end < std::min(fade_samples, samples.size()); ++from_end) {
        samples[samples.size() - 1 - from_end] *= float(from_end) / fade_samples;
    }
}

void append_little_endian(std::string& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index) bytes += char(value >> (8 * index));
}

}  // namespace

Samples master(Samples samples, const Recipe& recipe) {
    const bool loops = recipe.loop_bars > 0;
    const float level = loudest_level(samples, loops ? samples.size() : moment_samples);
    const float decibels = (loops ? loop_decibels : effect_decibels) + recipe.loudness;
    // Silence has level 0 and gets gain 0 instead of a division by zero. An effect with loudness 0
    // aims at 10^(-15/20), about 0.178, so a measured level of 0.089 gives a gain of about 2.
    const float gain = level > 0 ? std::pow(10.f, decibels / 20) / level : 0;
    for (float& sample : samples) sample = limit(sample * gain);
    if (!loops) cut_tail(samples);
    return samples;
}

std::string encode_wav(const Samples& samples) {
    constexpr int sample_size = 2;
    constexpr int format_size = 16;
    // The 44 bytes of the header without the first 8, the "RIFF" tag and this size itself.
    constexpr int header_rest_size = 36;
    constexpr int pcm_format = 1;
    constexpr int channels = 1;
    const auto data_size = std::uint32_t(samples.size() * sample_size);

    std::string bytes = "RIFF";
    append_little_endian(bytes, header_rest_size + data_size, 4);
    bytes += "WAVEfmt ";
    append_little_endian(bytes, format_size, 4);
    append_little_endian(bytes, pcm_format, 2);
    append_little_endian(bytes, channels, 2);
    append_little_endian(bytes, sample_rate, 4);
    append_little_endian(bytes, sample_rate * sample_size, 4);
    append_little_endian(bytes, sample_size, 2);
    append_little_endian(bytes, 8 * sample_size, 2);
    bytes += "data";
    append_little_endian(bytes, data_size, 4);
    // A negative sample wraps to unsigned, and its two low bytes are the 16-bit two's complement:
    // -1 is written as FF FF.
    for (float sample : samples) append_little_endian(bytes, std::lround(sample * INT16_MAX), sample_size);
    return bytes;
}

}  // namespace sounds
