#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

using Pixel = std::array<std::uint8_t, 4>;

/// RGBA with premultiplied alpha, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Picture blank(int width, int height) { return {width, height, std::vector<Pixel>(width * height)}; }
    /// Reads an ordinary PNG and premultiplies it.
    static Picture load(const std::filesystem::path& path);
    /// Writes the pixels as they are, still premultiplied.
    void save(const std::filesystem::path& path) const;

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
};

/// A picture on its way into the atlas.
struct SpritePicture {
    std::string name;
    std::string origin;  // where it is defined, for messages
    Picture picture;
    int density = 1;
    std::array<int, 4> border{};
    std::string group;  // sprites of different groups never share a page
};

inline constexpr int largest_sprite_side = 1000;

/// Small sprites are often drawn above their nominal size, so they get twice the texels.
inline int density_for(int width, int height) { return width <= 96 && height <= 96 ? 2 : 1; }

}  // namespace bake
