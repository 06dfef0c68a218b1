#include "bake/models/model_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace bake {
namespace {

std::vector<engine::formats::BakedModel> models_of(const std::string& script) {
    std::istringstream source("col red ff0000\ncol blue 0000ff\n" + script);
    ModelSet set;
    run_model_script(source, "test.vox", {}, set);
    return set.models;
}

int area_of(const engine::formats::BakedModel& model, engine::Voxel colour) {
    int area = 0;
    for (const engine::VoxelQuad& quad : model.quads)
        area += (quad.voxel & 0xffffff) == colour ? quad.width * quad.height : 0;
    return area;
}

TEST(ModelScripts, MeshesAreMergedClosedAndShadedInCreases) {
    const auto models = models_of(R"(
        voxel 1/8
        model block  # mirrored into one box
        m 0 0 0 2 3 5 red
        model notched
        use block 0 1 0
        swap red blue
        b 0 3 0 2 1 5 _
        p -9 1 0 20 1 1 red)");
    EXPECT_EQ(models[0].quads.size(), 6u);
    EXPECT_EQ(area_of(models[0], 0xff0000), 2 * (4 * 3 + 4 * 5 + 3 * 5));
    EXPECT_EQ(models[1].voxel_size, .125f);
    EXPECT_EQ(models[1].box.low, (engine::VoxelPoint{-2, 1, 0}));
    EXPECT_EQ(area_of(models[1], 0xff0000), 10);
    EXPECT_EQ(area_of(models[1], 0x0000ff), 80);
    const auto is_shaded = [](const engine::VoxelQuad& quad) { return quad.openness != 0xff; };
    EXPECT_TRUE(std::ranges::none_of(models[0].quads, is_shaded));
    EXPECT_TRUE(std::ranges::any_of(models[1].quads, is_shaded));
}

TEST(ModelScripts, MistakesNameFileLineAndRemedy) {
    const std::pair<const char*, const char*> cases[] = {
        {"model a\nb 0 0 0 1 1 1 green", "test.vox:4: no colour 'green'; add `col green"},
        {"model a\nb 0 0 0 1 1 red", "test.vox:4: 'red' is not a whole number"},
        {"model a\nbox 0", "test.vox:4: no operation 'box'"},
        {"b 0 0 0 1 1 1 red", "test.vox:3: there is no model yet"},
        {"model a\nuse b", "test.vox:4: no model 'b'"},
        {"model a", "test.vox:3: model 'a' is empty"},
        {"model a\nb 0 0 0 1 1 1 red\nmodel a", "test.vox:5: 'a' is already defined at test.vox:3"},
    };
    for (const auto& [script, expected] : cases) {
        try {
            models_of(script);
            ADD_FAILURE() << script;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(expected)) << error.what();
        }
    }
}

}  // namespace
}  // namespace bake
