#pragma once

#include <string>
#include <vector>

#include "bake/sounds/recipe.h"

/// The notation of chords and note patterns. Mistakes throw std::invalid_argument with the remedy.
namespace sounds {

/// Keys from the root upwards.
using Chord = std::vector<int>;

/// Where a pattern is played.
struct Placement {
    int steps_per_bar = 8;
    int first_bar = 0;
    int bars = 0;  // the pattern repeats to fill this many; 0 plays it once
    int octave = 0;
};

/// Reads names such as "Am F C G7".
std::vector<Chord> parse_chords(const std::string& text);

/// Reads a pattern such as "c5 - e5 . | 1 2 3 *" over chords that last a bar each and repeat.
std::vector<Note> parse_notes(const std::string& text, const std::vector<Chord>& chords, const Placement& placement);

}  // namespace sounds
