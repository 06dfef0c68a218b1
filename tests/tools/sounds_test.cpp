/*
 * Takes sound recipes as YAML text and checks what comes out at each stage: error messages from
 * reading, notes from patterns, samples from synthesis and mastering, and bytes from the WAV
 * encoder. The tests of samples go through bake, which reads, synthesises and masters in that
 * order, and measure length, pitch or loudness instead of comparing whole waveforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/sounds/mastering.h"
#include "bake/sounds/notes.h"
#include "bake/sounds/recipe_reader.h"
#include "bake/sounds/synthesis.h"

namespace sounds {
namespace {

/// Bakes the sound named `test`.
Samples bake(const std::string& yaml) {
    const Recipe recipe = read_recipes({{"test.yaml", yaml}}).at("test");
    return master(synthesise(recipe), recipe);
}

// Ten times the logarithm of the mean square, so 0 is a constant signal of 1, and samples that are
// all 0.1 give -20. Silence gives minus infinity.
float decibels(const Samples& samples) {
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / samples.size());
}

TEST(SoundRecipes, MistakesNameFileLineAndRemedy) {
    const std::pair<std::string, std::string> cases[] = {
        {"a: {extends: _tone, pich: 2}", "unknown key 'pich'; use one of: chords"},
        {"a: {layers: [{wave: sine, hz: high}]}", "write a number from 1 to"},
        {"a: {layers: [{wave: sign}]}", "use sine"},
        {"a: {layers: [{hz: 100}]}", "`wave` is missing"},
        {"a: {extends: _tone, echo: 0.2}", "expected a list"},
        {"a: {extends: b}", "no sound 'b'"},
        {"a: {extends: a}", "circle"},
        {"a: {pitch: 1}", "add `layers` or `tracks`"},
        {"_tone: {}", "given twice"},
        {"../a: {extends: _tone}", "use lower case"},
        {"a: {tracks: [{play: _tone, notes: c4 h4}]}", "'h4' is no note"},
        {"a: {tracks: [{play: _tone, notes: 1 2}]}", "give the sound `chords`"},
        {"a: {tracks: [{play: _tone, notes: x x x | x}]}", "give each bar 8 steps"},
        {"a: {layers: [}", "check the brackets"},
    };
    for (const auto& [yaml, remedy] : cases) {
        try {
            read_recipes({{"base.yaml", "_tone: {layers: [{wave: sine}]}"}, {"wrong.yaml", "\n" + yaml}});
            ADD_FAILURE() << "accepted " << yaml;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("wrong.yaml:2: ") && message.find(remedy) != message.npos) << message;
        }
    }
}

TEST(SoundNotes, APatternRepeatsOverTheChordsOfItsBars) {
    // Bar 1 falls on Am and bar 2 wraps round to C. The digit counts chord notes upwards: from A
    // at 45, the fifth of 45, 48, 52, 57, 60 is 60. The dash holds the first note for a second
    // step.
    const std::vector<Note> expected = {{45, 4, 2}, {60, 6, 1}, {48, 8, 2}, {64, 10, 1}};
    EXPECT_EQ(
        parse_notes("1 - 5 .", parse_chords("C Am"), {.steps_per_bar = 4, .first_bar = 1, .bars = 2, .octave = -1}),
        expected);
}

// The sound lasts about a second, so its cycles give its frequency: 12 semitones double 200 Hz to
// 400. Were the base's 3 added, it would be near 476.
TEST(SoundSynthesis, AVariantOverridesItsBaseInPitchAndLength) {
    const Samples samples = bake(R"(
        _base: {pitch: 3, layers: [{wave: sine, hz: 200, length: 0.48}]}
        test: {extends: _base, pitch: 12, stretch: 2})");
    int cycles = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        cycles += samples[index - 1] < 0 && samples[index] >= 0;
    EXPECT_NEAR(samples.size(), sample_rate, 100);
    EXPECT_NEAR(cycles, 400, 3);
}

// One bar of four beats at tempo 120 lasts 2 seconds. The note starts at 1.5 and lasts 1, so its
// second half has to sound at the start, where the pattern itself has rests.
TEST(SoundSynthesis, ALoopIsItsBarsLongAndRingsOnIntoItsStart) {
    const Samples samples = bake(R"(
        _long: {layers: [{wave: sine, length: 1}]}
        test: {tempo: 120, loop_bars: 1, tracks: [{play: _long, steps_per_beat: 1, notes: . . . x}]})");
    ASSERT_EQ(samples.size(), 2u * sample_rate);
    EXPECT_GT(decibels({samples.begin(), samples.begin() + 500}), -25);
}

TEST(SoundMastering, LevelsAreEvenAndNothingClips) {
    EXPECT_NEAR(decibels(bake("test: {layers: [{wave: sine, gain: 0.01, length: 1}]}")), -15, 0.5);
    EXPECT_NEAR(decibels(bake("test: {loudness: -6, layers: [{wave: saw, gain: 40, length: 1}]}")), -21, 0.5);

    const Samples spike = bake("test: {loudness: 6, layers: [{wave: noise, length: 0.002, release: 0.001}]}");
    EXPECT_LE(std::ranges::max(spike), ceiling);
    EXPECT_GE(std::ranges::min(spike), -ceiling);
}

TEST(SoundMastering, WritesAPlainWavFile) {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes; as a plain C string the text would end at the first
    // one.
    EXPECT_EQ(
        encode_wav({1, -1}),
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xac\0\0\2\0\x10\0data\4\0\0\0\xff\x7f\x01\x80"s);
}

}  // namespace
}  // namespace sounds
