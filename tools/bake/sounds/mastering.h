#pragma once

#include <string>

#include "bake/sounds/recipe.h"

namespace sounds {

/// No mastered sample goes beyond this.
constexpr float ceiling = 0.89f;

/// Brings a sound to the common level plus its recipe's `loudness`, rounds off the peaks, and cuts the inaudible tail
/// of one that does not loop.
Samples master(Samples samples, const Recipe& recipe);

/// The bytes of a 16-bit mono WAV file with the plain 44-byte header.
std::string encode_wav(const Samples& samples);

}  // namespace sounds
