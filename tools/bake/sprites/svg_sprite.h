#pragma once

#include "bake/sprites/picture.h"

namespace bake {

/// Renders an SVG file with rsvg-convert. Renders are kept in `cache_folder` under a hash of their source.
/// A stand-alone texture keeps its nominal size.
SpritePicture render_svg(const std::filesystem::path& path, bool stand_alone, const std::filesystem::path& cache_folder);

}  // namespace bake
