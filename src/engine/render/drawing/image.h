#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/drawing/resource_id.h"

namespace engine {

/// Texels with the top row first: premultiplied RGBA, or one channel. `texels` may stop short of the bottom row; what
/// they leave out is never to be sampled, and only what they hold costs memory.
struct Image {
    ResourceId id;
    int width = 0;
    int height = 0;
    int channels = 4;
    bool repeats = false;
    std::vector<std::uint8_t> texels;
    std::string file;  // a baked PNG that stands in for `texels`, so that a run that draws nothing never decodes it
    int revision = 0;  // raised after a change of `texels`

    /// The texels, decoded from the file if need be. Throws ContentError for a damaged file.
    std::vector<std::uint8_t> load_texels() const;
    bool save_png(const std::filesystem::path& path) const;
};

}  // namespace engine
