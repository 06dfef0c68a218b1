#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// What a sound is made of. docs/sounds.md describes every field. Times are in seconds, frequencies in hertz.
namespace sounds {

constexpr int sample_rate = 22050;
constexpr int beats_per_bar = 4;
/// An instrument sounds as written when it plays A4, and is transposed from there.
constexpr int reference_key = 69;
constexpr float reference_hz = 440;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle };

/// Frequencies spread evenly over a layer's length and joined by glides; empty when unused.
using Sweep = std::vector<float>;

struct Modulation {
    float rate = 0;
    float depth = 0;
};

struct Layer {
    Wave wave = Wave::Sine;
    Sweep hz{reference_hz};
    float gain = 1;
    float start = 0;
    std::optional<float> length;  // absent: as long as the note that plays it
    float attack = 0.001f;
    std::optional<float> decay;  // the time it takes to fall by 40 dB
    float release = 0.02f;
    Sweep lowpass, highpass, bandpass;
    float resonance = 0.7f;
    Modulation vibrato, tremolo, fm;
    float drive = 0;
};

struct Note {
    int key = reference_key;  // in semitones
    int first_step = 0;
    int steps = 1;

    bool operator==(const Note&) const = default;
};

struct Track {
    std::vector<Layer> instrument;
    std::vector<Note> notes;
    int steps_per_beat = 2;
    float gain = 1;
};

struct Echo {
    float delay = 0;
    float feedback = 0;
};

struct Recipe {
    std::vector<Layer> layers;
    std::vector<Track> tracks;
    float tempo = 120;  // beats per minute
    int loop_bars = 0;  // 0 for a sound that plays once
    float pitch = 0;    // semitones
    float stretch = 1;
    float drive = 0;
    Echo echo;
    float loudness = 0;  // decibels from the common level
    unsigned seed = 1;
};

using RecipeBook = std::map<std::string, Recipe>;

}  // namespace sounds
