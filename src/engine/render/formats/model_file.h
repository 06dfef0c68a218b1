/*
 * Stores baked models in one binary file and loads them again. write_models and decode_models
 * mirror each other field by field, so a change of a field's order or type in one needs the same
 * change in the other.
 */
#pragma once

#include "engine/render/formats/binary_file.h"
#include "engine/render/voxel/voxel_quad.h"

namespace engine::formats {

inline constexpr const char* model_file_name = "models.bin";
inline constexpr std::uint32_t model_file_signature = 0x314c444d;

/// Asks the sprite bake for a thumbnail of a model.
struct IconRequest {
    std::string sprite;
    std::string origin;  // "file:line" of the request
    int width = 0;       // pixels
    int height = 0;
    std::array<float, 3> yaw_pitch_roll{};  // degrees
};

struct BakedModel {
    std::string name;
    float voxel_size = 0.f;  // world units
    VoxelBox box;
    std::vector<VoxelQuad> quads;
    std::vector<IconRequest> icons;
};

inline void write_models(const std::filesystem::path& baked_folder, const std::vector<BakedModel>& models) {
    BinaryWriter file(baked_folder / model_file_name, model_file_signature);
    file.write_count(models.size());
    for (const BakedModel& model : models) {
        file.write(model.name);
        file.write(model.voxel_size);
        file.write(model.box);
        file.write(model.quads);
        // An icon holds strings, whose letters may lie elsewhere in memory, so icons go out field
        // by field, while the quads above go as one block.
        file.write_count(model.icons.size());
        for (const IconRequest& icon : model.icons) {
            file.write(icon.sprite);
            file.write(icon.origin);
            file.write(icon.width);
            file.write(icon.height);
            file.write(icon.yaw_pitch_roll);
        }
    }
    file.finish();
}

inline std::vector<BakedModel> decode_models(std::string_view bytes) {
    BinaryReader file(bytes, model_file_name, model_file_signature);
    std::vector<BakedModel> models(file.read_count());
    for (BakedModel& model : models) {
        // Values in braces are evaluated from left to right, which keeps the reads in the order of
        // the file; as arguments in parentheses they could run in another order.
        model = {file.read_text(), file.read<float>(), file.read<VoxelBox>(), file.read_list<VoxelQuad>()};
        model.icons.resize(file.read_count());
        for (IconRequest& icon : model.icons) {
            icon = {file.read_text(), file.read_text(), file.read<int>(), file.read<int>(),
                    file.read<std::array<float, 3>>()};
        }
    }
    return models;
}

inline std::vector<BakedModel> read_models(const std::filesystem::path& baked_folder) {
    // The text lives until decode_models returns, and the models hold copies, so nothing points
    // into it afterwards.
    return decode_models(read_file(baked_folder / model_file_name));
}

}  // namespace engine::formats
