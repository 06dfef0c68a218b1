#pragma once

#include "bake/sprites/picture.h"
#include "engine/render/formats/sprite_file.h"

namespace bake {

/// Packs the sprites into pages, writes those, and enters both in `index`. Pages are small and keep to one group, since
/// the game loads only those that it draws from.
void write_atlas(const std::vector<SpritePicture>& sprites, const std::filesystem::path& baked_folder,
                 engine::formats::SpriteIndex& index);

/// Writes the description that the game's SpriteManager reads: sizes in nominal pixels, pivots at the centre.
void write_atlas_description(const engine::formats::SpriteIndex& index, const std::filesystem::path& path);

}  // namespace bake
