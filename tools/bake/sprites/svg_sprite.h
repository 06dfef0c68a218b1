#pragma once

#include "bake/sprites/picture.h"

namespace bake {

enum class SvgVariant { plain, large, gray };

/// The sprites that the file asks for: always the plain one.
std::vector<SvgVariant> svg_variants(const std::filesystem::path& path);

/// Renders an SVG file with rsvg-convert. Renders are kept in `cache_folder` under a hash of their source.
/// A stand-alone texture keeps its nominal size.
SpritePicture render_svg(const std::filesystem::path& path, SvgVariant variant, bool stand_alone,
                         const std::filesystem::path& cache_folder);

}  // namespace bake
