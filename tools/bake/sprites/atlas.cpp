#include "bake/sprites/atlas.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace bake {
namespace {

// Sprites sit on a grid of blocks with half a block of their own edge around them, so that the first smaller copies
// of the texture do not mix neighbours.
constexpr int block = 4;
constexpr int padding = block / 2;
// A stage draws a few sprites of each group, and loads every page that holds one of them: pages are kept small, but
// large enough for the largest sprite.
constexpr int page_side = 512 / block;
constexpr int largest_page_side = 1024 / block;

stbrp_coord blocks_for(int texels) { return (texels + 2 * padding + block - 1) / block; }

void copy_with_padding(const Picture& sprite, const stbrp_rect& place, Picture& page) {
    for (int y = 0; y < place.h * block; ++y) {
        for (int x = 0; x < place.w * block; ++x) {
            page.at(place.x * block + x, place.y * block + y) =
                sprite.at(std::clamp(x - padding, 0, sprite.width - 1), std::clamp(y - padding, 0, sprite.height - 1));
        }
    }
}

/// The lines that hold the texels of `picture` that are not clear: its squares' least and most x, y, x + y and x - y.
std::array<int, 8> ink_of(const Picture& picture) {
    constexpr int far = 1 << 20;
    std::array<int, 8> ink{far, -far, far, -far, far, -far, far, -far};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) == Pixel{}) continue;
            const std::array<int, 8> reach{x, x + 1, y, y + 1, x + y, x + y + 2, x - y - 1, x - y + 1};
            for (std::size_t line = 0; line < ink.size(); line += 2) {
                ink[line] = std::min(ink[line], reach[line]);
                ink[line + 1] = std::max(ink[line + 1], reach[line + 1]);
            }
        }
    }
    return ink[0] == far ? std::array<int, 8>{} : ink;
}

/// Takes the rectangles that fit on one page out of `waiting`.
std::vector<stbrp_rect> pack_page(std::vector<stbrp_rect>& waiting) {
    const auto largest =
        std::ranges::max(waiting, {}, [](const stbrp_rect& place) { return std::max(place.w, place.h); });
    const int side = std::max(largest.w, largest.h) > page_side ? largest_page_side : page_side;
    stbrp_context context;
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&context, side, side, nodes.data(), side);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
    return packed;
}

void write_page(const std::vector<SpritePicture>& sprites, const std::vector<stbrp_rect>& places,
                const std::filesystem::path& baked_folder, engine::formats::SpriteIndex& index) {
    const std::string name = fmt::format("atlas_{}", index.textures.size());
    int width = 0, height = 0;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Picture page = Picture::blank(width * block, height * block);
    for (const stbrp_rect& place : places) {
        const SpritePicture& sprite = sprites[place.id];
        copy_with_padding(sprite.picture, place, page);
        index.sprites.push_back({sprite.name,
                                 name,
                                 {place.x * block + padding, place.y * block + padding, sprite.picture.width,
                                  sprite.picture.height, sprite.density, sprite.border, ink_of(sprite.picture)}});
    }
    page.save(engine::formats::texture_path(baked_folder, name));
    index.textures.push_back({name, page.width, page.height, false});
}

}  // namespace

void write_atlas(const std::vector<SpritePicture>& sprites, const std::filesystem::path& baked_folder,
                 engine::formats::SpriteIndex& index) {
    std::map<std::string, std::vector<stbrp_rect>> groups;
    for (int number = 0; const SpritePicture& sprite : sprites) {
        groups[sprite.group].push_back(
            {.id = number++, .w = blocks_for(sprite.picture.width), .h = blocks_for(sprite.picture.height)});
    }
    for (auto& [group, waiting] : groups) {
        while (!waiting.empty()) write_page(sprites, pack_page(waiting), baked_folder, index);
    }
}

void write_atlas_description(const engine::formats::SpriteIndex& index, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    for (const auto& [name, texture, layout] : index.sprites) {
        const int width = layout.width / layout.density, height = layout.height / layout.density;
        file << fmt::format("<IMAGE:{}>\n<TEXTURE:{},{},{},{},{}>\n<SIZE:{},{},{},{}>\n<TYPE:NORMAL_PLANE>\n", name,
                            texture, layout.x, layout.y, layout.width, layout.height, width, height, width / 2.,
                            height / 2.);
    }
    if (!file.flush()) throw std::runtime_error(path.string() + ": cannot be written; check the free space");
}

}  // namespace bake
