#pragma once

#include "engine/core/math.h"
#include "engine/render/drawing/image.h"

namespace engine {

/// From an anti-aliased shape, a one-channel image that is `reach` texels larger on every side: half on the shape's
/// edge, 0 at `reach` outside and full as far inside. FreeType's own takes over a millisecond a letter, which is felt
/// when a page of Korean first shows.
Image distance_field(const std::uint8_t* coverage, Vec2i size, int row_bytes, int reach);

}  // namespace engine
