#include "engine/render/sprite_atlas.h"

#include "engine/render/drawing/image.h"
#include "engine/render/formats/sprite_file.h"

namespace engine {
namespace {

struct Atlas {
    Atlas() {
        const auto index = formats::decode_sprite_index(Content::file(formats::sprite_file_name).value_or(""));
        for (const formats::BakedTexture& texture : index.textures) add(texture);
        for (const formats::BakedSprite& sprite : index.sprites) add(sprite);
    }

    void add(const formats::BakedTexture& baked) {
        const auto image = std::make_shared<Image>(Image{.width = baked.width,
                                                         .height = baked.height,
                                                         .repeats = baked.repeats,
                                                         .file = formats::texture_path({}, baked.name)});
        textures[baked.name] = std::make_shared<Texture>(Texture{baked.name, baked.width, baked.height, image});
    }

    void add(const formats::BakedSprite& baked) {
        const Texture& texture = *textures.at(baked.texture);
        const auto& [x, y, width, height, density, border] = baked.layout;
        const Vec2 texels(texture.width, texture.height);
        sprites[baked.name] = {
            texture.image.get(),
            Vec4(x, texture.height - y - height, x + width, texture.height - y) / Vec4(texels, texels),
            Vec2(width, height) / (density * Sprite::pixels_per_unit),
            Vec4(border[0], border[3], border[2], border[1]) / Sprite::pixels_per_unit};
    }

    std::map<std::string, Asset<Texture>, std::less<>> textures;
    std::map<std::string, Sprite, std::less<>> sprites;
};

const Atlas& atlas() {
    static const Atlas loaded;
    return loaded;
}

}  // namespace

const Sprite* find_sprite(std::string_view name) {
    const auto found = atlas().sprites.find(name);
    return found == atlas().sprites.end() ? nullptr : &found->second;
}

Asset<Texture> Texture::find(std::string_view name) {
    const auto found = atlas().textures.find(name);
    return found == atlas().textures.end() ? nullptr : found->second;
}

}  // namespace engine
