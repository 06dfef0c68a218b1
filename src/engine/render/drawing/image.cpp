/*
 * Hands out an image's texels from memory or by decoding its baked PNG anew on each call, and
 * saves through that same path.
 */
#include "engine/render/drawing/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

#include "engine/core/content.h"

namespace engine {

std::vector<std::uint8_t> Image::load_texels() const {
    if (file.empty()) return texels;
    // A file without content becomes empty bytes, which fail to decode and so reach the throw
    // below.
    const std::string bytes = Content::file(file).value_or("");
    int file_width = 0, file_height = 0;
    // The decoder converts to `channels` per texel, whatever the PNG holds, so the copied length
    // below fits.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &file_width, &file_height, nullptr, channels),
        stbi_image_free);
    if (!data || file_width != width || file_height != height) {
        throw ContentError(file + " is missing or damaged; build or install the game again");
    }
    return {data.get(), data.get() + static_cast<std::size_t>(width) * height * channels};
}

bool Image::save_png(const std::filesystem::path& path) const {
    return stbi_write_png(path.c_str(), width, height, channels, load_texels().data(), 0) != 0;
}

}  // namespace engine
