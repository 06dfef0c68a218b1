#include "engine/render/sprite_atlas.h"

#include "engine/render/drawing/image.h"
#include "engine/render/formats/sprite_file.h"

namespace engine {
namespace {

/// How far from where a pixel samples a picture the texels that it blends may lie, on either axis: one and a half
/// texels of its smallest copy, which has one for every four a side, and a little more for rounding.
constexpr float sampled_reach = 6.5f;

/// The sprite's rectangle cut by the lines that hold its ink, each moved out by what a pixel can reach from it: drawn
/// within it, the sprite shows all that it would as a whole rectangle.
std::vector<Vec2> outline_of(const formats::SpriteLayout& layout) {
    const Vec2 size(layout.width, layout.height);
    const std::array<int, 8>& ink = layout.ink;
    if (ink == std::array<int, 8>{}) return {};
    // Each side keeps the points at which dot(side.normal, point) <= side.limit, in texels from the top left.
    struct Side {
        Vec2 normal;
        float limit;
    };
    const float reach = sampled_reach, diagonal_reach = 2.f * sampled_reach;
    const std::array<Side, 8> sides{{{{-1.f, 0.f}, reach - ink[0]},
                                     {{1.f, 0.f}, ink[1] + reach},
                                     {{0.f, -1.f}, reach - ink[2]},
                                     {{0.f, 1.f}, ink[3] + reach},
                                     {{-1.f, -1.f}, diagonal_reach - ink[4]},
                                     {{1.f, 1.f}, ink[5] + diagonal_reach},
                                     {{-1.f, 1.f}, diagonal_reach - ink[6]},
                                     {{1.f, -1.f}, ink[7] + diagonal_reach}}};
    std::vector<Vec2> corners{{0.f, 0.f}, {0.f, size.y}, {size.x, size.y}, {size.x, 0.f}}, kept;
    for (const Side& side : sides) {
        kept.clear();
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vec2 from = corners[index], to = corners[(index + 1) % corners.size()];
            const float from_past = glm::dot(side.normal, from) - side.limit;
            const float to_past = glm::dot(side.normal, to) - side.limit;
            if (from_past <= 0.f) kept.push_back(from);
            if ((from_past <= 0.f) != (to_past <= 0.f))
                kept.push_back(glm::mix(from, to, from_past / (from_past - to_past)));
        }
        std::swap(corners, kept);
    }
    float area = 0.f;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 from = corners[index], to = corners[(index + 1) % corners.size()];
        area += from.x * to.y - to.x * from.y;
    }
    // Extra triangles for so little would cost more than the pixels that they save.
    if (corners.size() < 3 || std::abs(area) / 2.f > .97f * size.x * size.y) return {};
    // Rows count down from the top, shares up from the bottom.
    for (Vec2& corner : corners) corner = Vec2(corner.x / size.x, 1.f - corner.y / size.y);
    return corners;
}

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
        const auto& [x, y, width, height, density, border, ink] = baked.layout;
        const Vec2 texels(texture.width, texture.height);
        sprites[baked.name] = {
            texture.image.get(),
            Vec4(x, texture.height - y - height, x + width, texture.height - y) / Vec4(texels, texels),
            Vec2(width, height) / (density * Sprite::pixels_per_unit),
            Vec4(border[0], border[3], border[2], border[1]) / Sprite::pixels_per_unit, outline_of(baked.layout)};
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
