/*
 * Runs short scripts through run_model_script and checks the models or the error that come back.
 * The first test compares surface areas with sums done by hand; two more pass finished quads to
 * VoxelGrid::unshaded and compare the cover face by face through faces_of; the last one compares
 * how error messages begin. models_of starts each run with a fresh ModelSet, so no model names
 * carry over between runs.
 */
#include "bake/models/model_script.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/render/voxel/voxel_grid.h"

namespace bake {
namespace {

std::vector<engine::formats::BakedModel> models_of(const std::string& script) {
    std::istringstream source("col red ff0000\ncol blue 0000ff\n" + script);
    ModelSet set;
    run_model_script(source, "test.vox", {}, set);
    return set.models;
}

// The mask keeps the RRGGBB digits and drops the flag bits above them, so colours compare as the
// script writes them.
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
    // Mirroring turns a width of 2 into 4, x from -2 to 1, so the box is 4 by 3 by 5 and shows 94
    // unit faces.
    EXPECT_EQ(area_of(models[0], 0xff0000), 2 * (4 * 3 + 4 * 5 + 3 * 5));
    EXPECT_EQ(models[1].voxel_size, .125f);
    // The paint box starts at x = -9, yet the model still starts at -2: painting adds no voxels.
    EXPECT_EQ(models[1].box.low, (engine::VoxelPoint{-2, 1, 0}));
    // Red are the 4 voxels at y = 1, z = 0: 4 faces below, 4 in front and 2 at the ends.
    EXPECT_EQ(area_of(models[1], 0xff0000), 10);
    // The notch takes 19 of the 94 faces away and opens 15 new ones; of the 90 left, 10 are red.
    EXPECT_EQ(area_of(models[1], 0x0000ff), 80);
    const auto is_shaded = [](const engine::VoxelQuad& quad) { return quad.openness != 0xff; };
    EXPECT_TRUE(std::ranges::none_of(models[0].quads, is_shaded));
    EXPECT_TRUE(std::ranges::any_of(models[1].quads, is_shaded));
}

/// Every voxel face that `quads` cover, with its colour.
std::set<std::array<int, 5>> faces_of(std::span<const engine::VoxelQuad> quads) {
    // A set keeps a face once, however many quads cover it. Openness is left out, so shaded and
    // even quads can compare equal.
    std::set<std::array<int, 5>> faces;
    for (const engine::VoxelQuad& quad : quads) {
        for (int row = 0; row < quad.height; ++row) {
            for (int column = 0; column < quad.width; ++column) {
                engine::VoxelPoint point{quad.origin[0], quad.origin[1], quad.origin[2]};
                // Width runs along the axis after the one the quad faces, height along the next,
                // wrapping round: for axis 1, width goes along z and height along x.
                point[(quad.axis() + 1) % 3] += column;
                point[(quad.axis() + 2) % 3] += row;
                faces.insert({quad.face, point[0], point[1], point[2], static_cast<int>(quad.voxel)});
            }
        }
    }
    return faces;
}

TEST(ModelScripts, EvenLightMergesShadedFacesIntoFewerOfTheSameCover) {
    // Blades that touch at their edges shade each other's faces, which splits them.
    const auto models = models_of(R"(
        voxel 1/32
        model tuft
        b 0 0 0 1 4 1 red
        b -2 0 1 1 2 1 red
        b 1 0 -1 1 3 1 blue
        b 1 0 1 3 1 2 red)");
    const engine::formats::BakedModel& tuft = models[0];
    const auto even = engine::VoxelGrid::unshaded(tuft.quads, tuft.box);
    EXPECT_LT(even.size(), tuft.quads.size());
    EXPECT_EQ(faces_of(even), faces_of(tuft.quads));
    EXPECT_TRUE(std::ranges::all_of(even, [](const engine::VoxelQuad& quad) { return quad.openness == 0xff; }));
}

TEST(ModelScripts, FacesOfASolidModelReachOverWhatItsVoxelsHideAndNeverIntoTheOpen) {
    // A slab with a block on it, a bridge over a gap and a pillar by its edge: each splits the faces around it.
    const std::array<std::array<int, 6>, 5> boxes{{
        {0, 0, 0, 8, 2, 8},  // x y z, then width, height, depth
        {3, 2, 3, 2, 2, 2},
        {0, 3, 0, 1, 1, 8},
        {1, 2, 6, 1, 2, 1},
        {7, 2, 0, 1, 3, 1},
    }};
    std::string script = "voxel 1/8\nmodel lumpy\n";
    for (const auto& box : boxes)
        script += fmt::format("b {} {} {} {} {} {} red\n", box[0], box[1], box[2], box[3], box[4], box[5]);
    const auto is_solid = [&](const engine::VoxelPoint& voxel) {
        return std::ranges::any_of(boxes, [&](const auto& box) {
            for (int axis = 0; axis < 3; ++axis) {
                if (voxel[axis] < box[axis] || voxel[axis] >= box[axis] + box[3 + axis]) return false;
            }
            return true;
        });
    };
    const engine::formats::BakedModel lumpy = models_of(script)[0];
    const auto exact = engine::VoxelGrid::unshaded(lumpy.quads, lumpy.box);
    const auto reaching = engine::VoxelGrid::unshaded(lumpy.quads, lumpy.box, true);
    // The slab's top is one face under all that stands on it.
    const auto top_of_slab = [](const engine::VoxelQuad& quad) { return quad.face == 3 && quad.origin[1] == 2; };
    EXPECT_GT(std::ranges::count_if(exact, top_of_slab), 1);
    EXPECT_EQ(std::ranges::count_if(reaching, top_of_slab), 1);
    EXPECT_LT(reaching.size(), exact.size());

    const auto shown = faces_of(exact), covered = faces_of(reaching);
    EXPECT_TRUE(std::ranges::includes(covered, shown));
    for (const auto& face : covered) {
        if (shown.contains(face)) continue;
        // The voxel in front of the face: across a face that looks along +axis, the one at its plane.
        const int axis = face[0] / 2;
        engine::VoxelPoint front{face[1], face[2], face[3]};
        // A face that looks down from the plane y = 3 has the voxel at y = 2 in front of it, and
        // so has one that looks up from the plane y = 2.
        if (face[0] % 2 == 0) --front[axis];
        EXPECT_TRUE(is_solid(front)) << "a face at " << face[1] << " " << face[2] << " " << face[3] << " looking "
                                     << face[0] << " shows in the open";
    }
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
