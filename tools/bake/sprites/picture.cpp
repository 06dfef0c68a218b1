/*
 * Reads and writes PNG files through stb, turning straight alpha into premultiplied alpha on the
 * way in and leaving it so on the way out.
 */
#include "bake/sprites/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace bake {

Picture Picture::load(const std::filesystem::path& path) {
    int width = 0, height = 0;
    // The 4 asks for RGBA whatever the file holds, which the steps of four bytes below depend on.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    if (!data) throw std::runtime_error(path.string() + ": is no picture; delete it and build again");

    Picture picture = blank(width, height);
    const stbi_uc* source = data.get();
    for (Pixel& pixel : picture.pixels) {
        const auto weighted = [&](int channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100,
            // and alpha 255 changes nothing.
            return static_cast<std::uint8_t>((source[channel] * source[3] + 127) / 255);
        };
        pixel = {weighted(0), weighted(1), weighted(2), source[3]};
        source += 4;
    }
    return picture;
}

void Picture::save(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    // Trying every filter on every row takes most of the bake and saves little on flat art.
    constexpr int difference_from_left = 1;
    // Both settings are globals of stb, so they also hold for later writes in this process.
    stbi_write_force_png_filter = difference_from_left;
    stbi_write_png_compression_level = 5;
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 0)) {
        throw std::runtime_error(path.string() + ": cannot be written; check the free space");
    }
}

}  // namespace bake
