/*
 * Passes on the window's capture as a texture asset.
 */
#include "game/foundation/sprites/texture_util.h"

#include "engine/platform/window.h"

namespace vorn {

Asset<Texture> TextureUtil::CaptureScreenshot() { return Window::capture(); }

}  // namespace vorn
