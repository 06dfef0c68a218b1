#pragma once

#include <istream>
#include <map>

#include "engine/render/formats/model_file.h"

namespace bake {

using Palette = std::map<std::string, engine::Voxel>;

/// What the model scripts have defined so far.
struct ModelSet {
    std::vector<engine::formats::BakedModel> models;
    std::map<std::string, std::string> origins;  // model name -> "file:line"
};

/// Runs one script of the language in docs/drawing.md, adds its models to `set`, and returns `palette` with the
/// script's own colours. A mistake throws std::runtime_error with file, line and remedy.
Palette run_model_script(std::istream& source, const std::string& file_name, Palette palette, ModelSet& set);

}  // namespace bake
