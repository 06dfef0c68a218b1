#pragma once

#include "game/prelude.h"

namespace vorn {

/// From pixels, counted from a texture's upper left, to texture coordinates.
struct TextureUtil {
    static float getTX(float width, float x) { return x / width; }
    static float getTY(float height, float y) { return (height - y) / height; }
    static float getTY(float fraction) { return 1.f - fraction; }
    static float getTLength(float size, float length) { return length / size; }
    /// Left u, lower v, right u, upper v.
    static Vec4 getTV(float width, float height, float sx, float sy, float ex, float ey) {
        const float upper = getTY(height, sy);
        return {getTX(width, sx), upper - getTLength(height, std::abs(ey - sy)), getTX(width, ex), upper};
    }

    /// What the screen shows now.
    static Asset<Texture> CaptureScreenshot();
};

}  // namespace vorn
