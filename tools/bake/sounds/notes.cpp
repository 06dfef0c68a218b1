/*
 * Reads chord names and step patterns into numbered keys and timed notes. A pattern is split into
 * steps, with its bar lines checked; parse_notes() then walks the steps, lets each `-` lengthen
 * the note before it, and asks keys_of() what a step sounds. Chords are parsed beforehand and
 * handed in, because chord tones depend on the bar they fall in.
 */
#include "bake/sounds/notes.h"

#include <fmt/format.h>

#include <cctype>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sounds {
namespace {

constexpr int keys_per_octave = 12;
constexpr int lowest_root_key = 53;  // F3: all roots lie in the octave above it, so that chords move by small steps

std::vector<std::string> split_words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Takes a letter and its accidental off the front of `text`, and answers the semitones above C.
std::optional<int> take_pitch_class(std::string_view& text) {
    // The position in this string is the semitone: c is 0, e 4, f 5, b 11, with spaces for the
    // black keys. An accidental can take the answer out of 0 to 11, as Cb gives -1. `text` must
    // not be empty, which holds for words from split_words().
    constexpr std::string_view scale = "c d ef g a b";
    const auto position = scale.find(char(std::tolower(static_cast<unsigned char>(text.front()))));
    if (position == scale.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return int(position) + accidental;
}

Chord parse_chord(const std::string& name) {
    static const std::map<std::string_view, Chord> qualities = {
        {"", {0, 4, 7}},    {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"dim", {0, 3, 6}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}};
    std::string_view rest = name;
    const auto pitch_class = take_pitch_class(rest);
    if (!pitch_class || !qualities.contains(rest)) {
        throw std::invalid_argument(
            fmt::format("'{}' is no chord; write a root (C, F#, Bb), then nothing, m, 7, m7, maj7, dim or sus", name));
    }
    // The ten octaves keep the left side of % positive even for Cb. C gives 53 + 67 % 12 = 60, F
    // gives 53 and E gives 64, the highest root.
    const int root = lowest_root_key + (*pitch_class + 10 * keys_per_octave - lowest_root_key) % keys_per_octave;
    Chord chord = qualities.at(rest);
    for (int& key : chord) key += root;
    return chord;
}

bool is_digit(std::string_view text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

int parse_key(const std::string& name) {
    std::string_view rest = name;
    const auto pitch_class = take_pitch_class(rest);
    if (!pitch_class || !is_digit(rest)) {
        throw std::invalid_argument(
            fmt::format("'{}' is no note; write a name (c4, f#5, bb3), a chord tone (1 to 9) or one of * x - .", name));
    }
    // Octave 0 starts at key 12, so a4 is (4 + 1) * 12 + 9 = 69 and bb3 is 58.
    return (rest[0] - '0' + 1) * keys_per_octave + *pitch_class;
}

std::vector<int> keys_of(const std::string& step, const std::vector<Chord>& chords, int bar) {
    if (step == ".") return {};
    if (step == "x") return {reference_key};
    const bool is_chord_tone = is_digit(step) && step != "0";
    if (step != "*" && !is_chord_tone) return {parse_key(step)};

    if (chords.empty()) throw std::invalid_argument(fmt::format("'{}' needs a chord; give the sound `chords`", step));
    // The chords start over when the bars outnumber them.
    const Chord& chord = chords[bar % chords.size()];
    if (!is_chord_tone) return chord;
    const int tone = step[0] - '1';
    // Tones beyond the chord's size go on an octave higher: in a triad, step 5 has tone 4, which
    // is the second key (4 % 3 = 1) raised by one octave (4 / 3 = 1).
    return {chord[tone % chord.size()] + tone / int(chord.size()) * keys_per_octave};
}

/// Bar lines are optional. They are checked because one step too few would shift the rest of a tune off the beat.
std::vector<std::string> split_steps(const std::string& text, const Placement& placement) {
    std::vector<std::string> steps;
    const auto require_whole_bars = [&] {
        if (steps.size() % placement.steps_per_bar == 0) return;
        throw std::invalid_argument(fmt::format("the bar that ends after step {} is not whole; give each bar {} steps",
                                                steps.size(), placement.steps_per_bar));
    };
    for (const std::string& word : split_words(text)) {
        if (word == "|") {
            require_whole_bars();
        } else {
            steps.push_back(word);
        }
    }
    if (steps.empty()) throw std::invalid_argument("the pattern is empty; write at least one note");
    // The last bar needs no closing `|`, so it is checked here, but only if the pattern uses bar
    // lines at all.
    if (text.find('|') != text.npos) require_whole_bars();
    return steps;
}

}  // namespace

std::vector<Chord> parse_chords(const std::string& text) {
    std::vector<Chord> chords;
    for (const std::string& name : split_words(text)) chords.push_back(parse_chord(name));
    return chords;
}

std::vector<Note> parse_notes(const std::string& text, const std::vector<Chord>& chords, const Placement& placement) {
    const std::vector<std::string> steps = split_steps(text, placement);
    // A given number of bars repeats a shorter pattern and cuts off a longer one; otherwise the
    // pattern plays once.
    const int count = placement.bars > 0 ? placement.bars * placement.steps_per_bar : int(steps.size());
    const auto step_at = [&](int index) -> const std::string& { return steps[index % steps.size()]; };

    std::vector<Note> notes;
    // Each turn jumps over the steps its note holds: `c4 - - e4` gives c4 at step 0 with length 3
    // and e4 at step 3. A hold stops at `count`, and a `-` at the very start has no note to
    // lengthen and fails in parse_key().
    for (int index = 0, length = 1; index < count; index += length) {
        length = 1;
        while (index + length < count && step_at(index + length) == "-") ++length;
        // Counted from the start of the sound rather than of the pattern, so that a part that
        // enters at a later bar gets that bar's chord.
        const int first_step = placement.first_bar * placement.steps_per_bar + index;
        for (int key : keys_of(step_at(index), chords, first_step / placement.steps_per_bar)) {
            notes.push_back({key + placement.octave * keys_per_octave, first_step, length});
        }
    }
    return notes;
}

}  // namespace sounds
