#pragma once

#include "bake/sounds/recipe.h"

namespace sounds {

/// Plays a recipe, at no particular level. The same recipe always gives the same samples.
/// A loop is exactly its bars long, with whatever rings past the end carried round to the start.
Samples synthesise(const Recipe& recipe);

}  // namespace sounds
