#pragma once

#include <array>

#include "engine/render/formats/binary_file.h"

namespace engine::formats {

inline constexpr const char* sprite_file_name = "sprites.bin";
inline constexpr std::uint32_t sprite_file_signature = 0x31525053;

/// A picture with premultiplied alpha, stored at texture_path().
struct BakedTexture {
    std::string name;
    int width = 0;
    int height = 0;
    bool repeats = false;
};

struct SpriteLayout {
    int x = 0;  // the rectangle in the texture, in texels from its top left
    int y = 0;
    int width = 0;
    int height = 0;
    int density = 1;              // texels to one nominal pixel
    std::array<int, 4> border{};  // nine-slice left, top, right and bottom, in nominal pixels
    /// The lines that hold every texel that is not clear, in texels from the rectangle's top left: the least and most
    /// x, y, x + y and x - y that such a texel's square reaches. All zero where every texel is clear.
    std::array<int, 8> ink{};
};

struct BakedSprite {
    std::string name;
    std::string texture;
    SpriteLayout layout;
};

struct SpriteIndex {
    std::vector<BakedTexture> textures;
    std::vector<BakedSprite> sprites;
};

inline std::filesystem::path texture_path(const std::filesystem::path& baked_folder, const std::string& name) {
    return baked_folder / "textures" / (name + ".png");
}

inline void write_sprite_index(const std::filesystem::path& baked_folder, const SpriteIndex& index) {
    BinaryWriter file(baked_folder / sprite_file_name, sprite_file_signature);
    file.write_count(index.textures.size());
    for (const BakedTexture& texture : index.textures) {
        file.write(texture.name);
        file.write(texture.width);
        file.write(texture.height);
        file.write(texture.repeats);
    }
    file.write_count(index.sprites.size());
    for (const BakedSprite& sprite : index.sprites) {
        file.write(sprite.name);
        file.write(sprite.texture);
        file.write(sprite.layout);
    }
    file.finish();
}

inline SpriteIndex decode_sprite_index(std::string_view bytes) {
    BinaryReader file(bytes, sprite_file_name, sprite_file_signature);
    SpriteIndex index;
    index.textures.resize(file.read_count());
    for (BakedTexture& texture : index.textures) {
        texture = {file.read_text(), file.read<int>(), file.read<int>(), file.read<std::uint8_t>() != 0};
    }
    index.sprites.resize(file.read_count());
    for (BakedSprite& sprite : index.sprites) sprite = {file.read_text(), file.read_text(), file.read<SpriteLayout>()};
    return index;
}

}  // namespace engine::formats
