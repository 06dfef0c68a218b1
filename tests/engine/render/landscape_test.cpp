/*
 * Unfolds stage plans written as YAML and checks the tile blocks, objects and scenery that come
 * out, and the messages for mistakes. The helpers walk the unfolded tree by child names and paint
 * its tile blocks back into text, so that a whole field compares as a few strings. The last test
 * dresses a small map in each theme and works out which ground the taller props cover from view.
 */
#include "engine/render/landscape/landscape.h"

#include "bake/objects/expander.h"
#include "support/engine_test.h"

namespace engine {
namespace {

Value unfold(const std::string& yaml) { return bake::expand_object(bake::parse_yaml(yaml, "plan.yaml")); }

// Each part of the path descends through one "children" entry, so runner/boxes/box_0 goes three
// levels down; an unknown name throws with the whole path.
const Value& child(const Value& object, std::string_view path) {
    const Value* found = &object;
    for (const std::string_view name : split(path, '/')) {
        found = found->find("children")->find(name);
        if (!found) throw std::runtime_error("no child " + std::string(path));
    }
    return *found;
}

Vec3 vector_of(const Value* value) {
    Vec3 result;
    read_value(result, *value);
    return result;
}

/// The field as its tile blocks paint it, top row first: '#' blocked, '.' floor, ',' floor without spawns.
std::vector<std::string> painted(const Value& field) {
    const Vec3 counts = vector_of(field.find("VoxelField")->find("map_grid_count"));
    std::vector<std::string> rows(static_cast<int>(counts.z), std::string(static_cast<int>(counts.x), '#'));
    for (const Value& name : field.find("VoxelField")->find("tile_blocks")->items) {
        const Value& block = child(field, name.text);
        const auto cell = [&](const char* corner) {
            // Positions count from the middle of the field, so half its size is added before the
            // fraction is cut: -1.5 on a field six wide gives 1.5, cell 1.
            return Vec3i(vector_of(child(block, corner).find("position")) + counts / 2.f);
        };
        const bool spawns = block.find("GMapTileBlock")->find("set_represent_id")->text == "-1";
        // Both corners belong to the block. Row 0 has the highest z, so in five rows z 3 paints
        // row 1.
        for (int z = cell("low_corner").z; z <= cell("high_corner").z; ++z) {
            for (int x = cell("low_corner").x; x <= cell("high_corner").x; ++x)
                rows.at(rows.size() - 1 - z).at(x) = spawns ? '.' : ',';
        }
    }
    return rows;
}

using StagePlans = EngineTest;
using Landscapes = EngineTest;

TEST_F(StagePlans, OneGridGivesTileBlocksObjectsAndScenery) {
    const Value stage = unfold(R"(
        children: {field: {}, runner: {children: {boxes: {}}}}
        plan:
          theme: graveyard
          grid: |
            b.o#
            =P=#
            ~=.b
          legend:
            P: {name: start, spawns: false, position: [0, 1, 0.25]}
            b: {name: box, under: boxes, ground: "."})");
    EXPECT_EQ(painted(child(stage, "field")),
              (std::vector<std::string>{"######", "#..###", "#.,.##", "##...#", "######"}));
    // The 4 by 3 plan gains a border of one cell, so P lies in column 2 of 6, its middle at x 2.5
    // - 3 = -0.5; the legend's position is added to that.
    EXPECT_EQ(vector_of(child(stage, "start").find("position")), Vec3(-.5f, 1.f, .25f));
    EXPECT_EQ(vector_of(child(stage, "runner/boxes/box_0").find("position")), Vec3(-1.5f, 0.f, 1.f));
    EXPECT_EQ(vector_of(child(stage, "runner/boxes/box_1").find("position")), Vec3(1.5f, 0.f, -1.f));
    EXPECT_EQ(child(stage, "scenery").find("Landscape")->find("rows")->items[2].text, "_===#_");
}

TEST_F(StagePlans, MistakesNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{theme: graveyard, grid: '.?'}", "row 1, column 2"},
        {"{theme: graveyrd, grid: '.'}", "theme_graveyard"},
        {"{grid: x, legend: {x: {name: a, under: nowhere}}}", "'nowhere'"},
        {"{grid: x, legnd: {}}", "`legnd`"},
    };
    for (const auto& [plan, expected] : cases) {
        try {
            unfold(std::string("plan: ") + plan);
            ADD_FAILURE() << plan;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("plan.yaml:1") && message.find(expected) != message.npos) << message;
        }
    }
}

TEST_F(Landscapes, NoThemeHidesAFigureOnOpenGround) {
    const std::vector<std::string> rows{"##H###__", "#......_", "#.T..o._", "#......T", "####.._~"};
    for (const std::string& name : Content::document_names("templates")) {
        if (!name.starts_with("theme_")) continue;
        const auto landscape = find_template(name)->get<Landscape>();
        const Terrain terrain(rows, landscape->theme);
        int props = 0;
        // Cells run from -3 to 10 on both axes, past the edges of the 8 by 5 map, so its
        // surroundings are dressed too.
        for (int cell = 0; cell < 14 * 14; ++cell) {
            for (const PlacedProp& placed : dress_cell(terrain, Vec2i(cell % 14, cell / 14) - 3, landscape->lean)) {
                if (!placed.mesh || placed.prop->see_through) continue;
                ++props;
                const Bounds box = placed.mesh->bounds().transformed(placed.matrix);
                constexpr float head_height = .45f;
                // The top of a prop covers a point at head height, shifted by the lean for each
                // unit between them: with a lean of 0.5 along z, a top at 1.45 hides a head 0.5
                // further along z.
                const Vec2 hidden = Vec2(box.center.x, box.center.z) + landscape->lean * (box.max().y - head_height);
                const bool is_slim =
                    std::max(box.size.x, box.size.z) < .5f || terrain.kind_under({box.center.x, box.center.z}).wall;
                EXPECT_FALSE(box.max().y > head_height && !is_slim && terrain.kind_under(hidden).open)
                    << name << " " << cell;
            }
        }
        // A theme that placed hardly any solid props would otherwise pass without testing much.
        EXPECT_GT(props, 100) << name;
    }
}

}  // namespace
}  // namespace engine
