/*
 * Renders a recipe into one channel of samples. Each layer runs an oscillator through its filters,
 * drive and envelope; the layers are summed into a voice, and tracks play such voices once per
 * note at the right time. The finished mix then passes through drive, echo and a high-pass, and is
 * folded if it loops. Random numbers come from generators seeded by the recipe, which makes the
 * result repeatable. Times stay unstretched inside a layer and are multiplied by `stretch` where
 * they become sample positions.
 */
#include "bake/sounds/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// 9922.5 Hz, a little under half the sample rate, where the tangent in Filter::tune would run off
// to infinity.
constexpr float highest_hz = 0.45f * sample_rate;
// This is 40 dB down. It sets both the slope of a layer's decay and the number of echoes.
constexpr float decayed_level = 0.01f;
/// Sweeps and vibrato are looked up once in this many samples, which is too often to hear and far cheaper.
constexpr std::size_t control_interval = 16;

/// How one playing of a list of layers departs from what is written.
struct Voice {
    float semitones = 0;
    float stretch = 1;
    float held = 0.25f;  // seconds, for the layers without a length
    unsigned seed = 1;
};

std::size_t to_samples(double seconds) { return std::size_t(std::lround(seconds * sample_rate)); }
float sine(float turns) { return std::sin(2 * pi * turns); }
float interval_ratio(float semitones) { return std::exp2(semitones / 12); }
float overdrive(float sample, float drive) { return drive > 0 ? std::tanh(sample * drive) : sample; }

// Glides by equal ratios, as pitch is heard: from 200 to 800 Hz the middle is 400, not 500. Past
// the end, during the release, the last point holds. The sweep must not be empty and its points
// must be above zero.
float sweep_at(const Sweep& sweep, float progress) {
    const float position = std::min(progress, 1.f) * float(sweep.size() - 1);
    const auto index = std::size_t(position);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - float(index));
}

class Oscillator {
public:
    Oscillator(const Layer& layer, unsigned seed) : wave_(layer.wave), fm_(layer.fm) {
        // A linear congruential generator starts neighbouring seeds on related numbers, and notes
        // a semitone apart have neighbouring seeds. The seed sequence breaks that up.
        std::seed_seq scrambled{seed};
        random_.seed(scrambled);
    }

    // The step is in turns per sample: 441 Hz gives 0.02. Call this before the first next(), since
    // saw() divides by it.
    void tune(float hz) { step_ = std::min(hz, highest_hz) / sample_rate; }

    /// Frequency modulation follows `level`, so that a struck sound mellows as it fades.
    float next(float level) {
        phase_ = wrap(phase_ + step_);
        if (fm_.depth == 0) return shape(phase_);
        // The modulator's rate is a multiple of the oscillator's own frequency, so the timbre
        // holds from note to note. The depth is in radians, hence the division by 2 pi below.
        modulator_phase_ = wrap(modulator_phase_ + step_ * fm_.rate);
        return shape(wrap(phase_ + level * fm_.depth * sine(modulator_phase_) / (2 * pi)));
    }

private:
    static float wrap(float turns) { return turns - std::floor(turns); }

    float shape(float phase) {
        switch (wave_) {
            case Wave::Sine: return sine(phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 -
            // 0.5 = -1, and at 0.75 it is 1. Both edges inherit the rounding of saw().
            case Wave::Square: return saw(phase) - saw(wrap(phase + 0.5f));
            case Wave::Saw: return saw(phase);
            case Wave::Noise: return noise();
            case Wave::Crackle: return crackle();
        }
        return 0;
    }

    /// The jump is rounded off over two samples, which keeps high notes from aliasing.
    float saw(float phase) const {
        // Both terms are zero except within one step of the jump. At phase 0 the first adds 1 to
        // -1, and just before phase 1 the second takes 1 from 1, so the two sides meet at zero.
        const float after_jump = std::max(0.f, 1 - phase / step_);
        const float before_jump = std::max(0.f, 1 - (1 - phase) / step_);
        return 2 * phase - 1 + after_jump * after_jump - before_jump * before_jump;
    }

    float noise() { return 2 * float(random_()) / float(std::minstd_rand::max()) - 1; }

    /// Bursts of noise a few milliseconds long at random times, as many a second as the frequency says.
    float crackle() {
        // The absolute noise is spread evenly from 0 to 1, so it falls below step_ about hz times
        // a second. A burst starts at a level of 1 to 2 and loses 2% per sample.
        burst_ = std::abs(noise()) < step_ ? 1 + std::abs(noise()) : burst_ * 0.98f;
        return burst_ * noise();
    }

    Wave wave_;
    Modulation fm_;
    std::minstd_rand random_;
    float step_ = 0;
    float phase_ = 0;
    float modulator_phase_ = 0;
    float burst_ = 0;
};

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    enum class Pass { Low, High, Band };

    Filter(Pass pass, const Sweep& sweep, float resonance) : pass_(pass), sweep_(sweep), damping_(1 / resonance) {}

    // The cutoff moves with the note through `ratio`, so high notes are not duller than low ones.
    // Until the first call scale_ is 0 and next() gives silence.
    void tune(float progress, float ratio) {
        slope_ = std::tan(pi * std::min(sweep_at(sweep_, progress) * ratio, highest_hz) / sample_rate);
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    float next(float input) {
        // Solves for the high band first, with the feedback of this very sample included; band and
        // low follow from it, and the states carry over to the next call.
        const float high = (input - (slope_ + damping_) * band_state_ - low_state_) * scale_;
        const float band = slope_ * high + band_state_;
        const float low = slope_ * band + low_state_;
        band_state_ = band + slope_ * high;
        low_state_ = low + slope_ * band;
        return pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band;
    }

private:
    Pass pass_;
    Sweep sweep_;
    float damping_;
    float slope_ = 0;
    float scale_ = 0;
    float band_state_ = 0;
    float low_state_ = 0;
};

std::vector<Filter> filters_of(const Layer& layer) {
    std::vector<Filter> filters;
    if (!layer.lowpass.empty()) filters.emplace_back(Filter::Pass::Low, layer.lowpass, layer.resonance);
    if (!layer.highpass.empty()) filters.emplace_back(Filter::Pass::High, layer.highpass, layer.resonance);
    if (!layer.bandpass.empty()) filters.emplace_back(Filter::Pass::Band, layer.bandpass, layer.resonance);
    return filters;
}

/// Starts and ends at zero, so that no layer clicks.
float envelope(const Layer& layer, float time, float length) {
    // Rises over the attack, holds, and falls after `length`: with length 0.5 and release 0.2, the
    // level at 0.6 is one half.
    float level = std::min(time / layer.attack, 1.f) * std::clamp(1 - (time - length) / layer.release, 0.f, 1.f);
    // Half the decay time after the attack the level is 0.1, and after all of it 0.01.
    if (layer.decay) level *= std::pow(decayed_level, std::max(0.f, time - layer.attack) / *layer.decay);
    if (layer.tremolo.depth > 0) level *= 1 - layer.tremolo.depth * (0.5f - 0.5f * sine(time * layer.tremolo.rate));
    return level;
}

Samples play_layer(const Layer& layer, const Voice& voice) {
    const float length = layer.length.value_or(voice.held);
    const float ratio = interval_ratio(voice.semitones);
    Oscillator oscillator(layer, voice.seed);
    std::vector<Filter> filters = filters_of(layer);

    Samples samples(to_samples((length + layer.release) * voice.stretch));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Time runs slower by `stretch`, so envelope, sweeps and vibrato lengthen together while
        // the oscillator keeps its pitch.
        const float time = float(index) / (sample_rate * voice.stretch);
        // Holds at index 0 too, so the oscillator and filters are tuned before their first sample.
        if (index % control_interval == 0) {
            const float vibrato = interval_ratio(layer.vibrato.depth * sine(time * layer.vibrato.rate));
            oscillator.tune(sweep_at(layer.hz, time / length) * ratio * vibrato);
            for (Filter& filter : filters) filter.tune(time / length, ratio);
        }
        const float level = envelope(layer, time, length);
        float sample = oscillator.next(level);
        for (Filter& filter : filters) sample = filter.next(sample);
        // Drive comes before the level, so the distortion does not clean up as the sound fades.
        samples[index] = overdrive(sample, layer.drive) * level;
    }
    return samples;
}

void mix_into(Samples& mix, const Samples& part, double start, float gain) {
    const std::size_t offset = to_samples(start);
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t index = 0; index < part.size(); ++index) mix[offset + index] += part[index] * gain;
}

Samples play_layers(const std::vector<Layer>& layers, Voice voice) {
    Samples mix;
    for (const Layer& layer : layers) {
        mix_into(mix, play_layer(layer, voice), layer.start * voice.stretch, layer.gain);
        // Gives each layer its own noise. The stride is wide because notes already shift the seed
        // by their key.
        voice.seed += 1000;
    }
    return mix;
}

double seconds_per_beat(const Recipe& recipe) { return 60.0 / recipe.tempo; }

void mix_track(Samples& mix, const Track& track, const Recipe& recipe) {
    const double step = seconds_per_beat(recipe) / track.steps_per_beat;
    std::map<std::pair<int, int>, Samples> played;  // by key and length: a tune repeats few notes many times
    for (const Note& note : track.notes) {
        Samples& samples = played[{note.key, note.steps}];
        // Empty means not rendered yet. The cache key must cover whatever differs between notes;
        // pitch, held time and seed depend on nothing but key and steps.
        if (samples.empty()) {
            samples = play_layers(track.instrument, {.semitones = recipe.pitch + float(note.key - reference_key),
                                                     .stretch = recipe.stretch,
                                                     .held = float(note.steps * step),
                                                     .seed = recipe.seed + note.key});
        }
        mix_into(mix, samples, note.first_step * step * recipe.stretch, track.gain);
    }
}

/// Each repeat is duller than the last, as off a wall.
void add_echo(Samples& samples, const Echo& echo) {
    const std::size_t delay = to_samples(echo.delay);
    // Counts the repeats until they fall to 0.01: feedback 0.5 gives 6.6, rounded up to 7.
    const auto repeats = std::size_t(std::ceil(std::log(decayed_level) / std::log(echo.feedback)));
    samples.resize(samples.size() + delay * repeats);
    float dulled = 0;
    for (std::size_t index = delay; index < samples.size(); ++index) {
        // Reads samples that already contain earlier echoes, so one pass yields the whole series,
        // each repeat filtered once more.
        dulled += 0.5f * (samples[index - delay] - dulled);
        samples[index] += dulled * echo.feedback;
    }
}

/// Takes out what lies below hearing, which would only use up headroom.
void remove_rumble(Samples& samples) {
    Filter filter(Filter::Pass::High, {30}, 0.7f);
    filter.tune(0, 1);
    for (float& sample : samples) sample = filter.next(sample);
}

// Adds what lies past the end onto the start: with length 3, sample 4 lands on 1. The length must
// not be zero.
Samples fold_into_loop(const Samples& samples, std::size_t length) {
    Samples loop(length);
    for (std::size_t index = 0; index < samples.size(); ++index) loop[index % length] += samples[index];
    return loop;
}

}  // namespace

Samples synthesise(const Recipe& recipe) {
    Samples mix =
        play_layers(recipe.layers, {.semitones = recipe.pitch, .stretch = recipe.stretch, .seed = recipe.seed});
    for (const Track& track : recipe.tracks) mix_track(mix, track, recipe);
    // Drive precedes the echo, so repeats are not distorted together with new notes. Folding comes
    // last so that echoes wrap round as well.
    for (float& sample : mix) sample = overdrive(sample, recipe.drive);
    if (recipe.echo.feedback > 0) add_echo(mix, recipe.echo);
    remove_rumble(mix);
    if (recipe.loop_bars == 0) return mix;
    return fold_into_loop(mix,
                          to_samples(recipe.loop_bars * beats_per_bar * seconds_per_beat(recipe) * recipe.stretch));
}

}  // namespace sounds
