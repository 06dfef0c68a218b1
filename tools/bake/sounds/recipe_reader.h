#pragma once

#include <string>
#include <vector>

#include "bake/sounds/recipe.h"

namespace sounds {

struct SourceFile {
    std::string path;
    std::string text;
};

/// Reads the files as one set of names and answers the sounds to bake: all whose name starts with no underscore.
/// A mistake throws std::runtime_error as "file:line: what is wrong; the remedy".
RecipeBook read_recipes(const std::vector<SourceFile>& files);

}  // namespace sounds
