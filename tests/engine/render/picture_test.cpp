// Draws small scenes offscreen and reads the pixels back.

#include <stb_image.h>

#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/image.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

class Picture : public EngineTest {
protected:
    static constexpr int side = 200;

    void SetUp() override {
        EngineTest::SetUp();
        Screen::set_size(side, side);
        window_.emplace("test", Window::Mode::offscreen);
    }

    void take() {
        const std::string path = folder_.path() / "picture.png";
        window_->save_picture(path);
        Vec2i size;
        pixels_.reset(stbi_load(path.c_str(), &size.x, &size.y, nullptr, 3));
        ASSERT_EQ(size, Vec2i(side));
    }

    /// From the lower left.
    Vec3 at(int x, int y) const {
        const stbi_uc* pixel = pixels_.get() + ((side - 1 - y) * side + x) * 3;
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
    }

    int count(Vec3 colour) const {
        int found = 0;
        for (int pixel = 0; pixel < side * side; ++pixel)
            found += glm::distance(at(pixel % side, pixel / side), colour) < .1f;
        return found;
    }

    /// Children, indented by ten spaces, under a camera that looks straight down and a sun that shines from low x.
    static void make_in_sunlight(const std::string& children) {
        make(R"(
        Atmosphere: {fog_strength: 0, vignette: '#ffffff'}
        children:
          camera: {position: [0, 6, 0], rotation: [90, 0, 0], Camera: {}}
          sun: {rotation: [30, 90, 0], Light: {kind: directional}}
)" + children);
    }

    static void add_interface_camera() {
        make("{position: [0, 0, -10], Camera: {orthographic: true, orthographic_size: 1, clear_color: '#0000ff'}}");
    }

    std::optional<Window> window_;

private:
    TemporaryFolder folder_;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels_{nullptr, stbi_image_free};
};

TEST_F(Picture, FlatThingsBlendFromFarToNearInOneCall) {
    add_interface_camera();
    make("{position: [0.5, 0.5, -1], SpriteRenderer: {sprite: white, size: 1, color: '#ff000080'}}");
    make("{position: [0, 0.5, 0], scale: [-1, 1, 1], SpriteRenderer: {sprite: white, size: [2, 1], color: '#00ff00'}}");
    take();
    EXPECT_TRUE(is_near(at(50, 150), {0.f, 1.f, 0.f}, .02f));
    EXPECT_TRUE(is_near(at(150, 150), {.5f, .5f, 0.f}, .02f));
    EXPECT_TRUE(is_near(at(100, 50), {0.f, 0.f, 1.f}, .02f));
    EXPECT_EQ(window_->draw_calls(), 1);
}

// Between two pictures of one page lies a plain square, of another style. Where it covers neither, or only one of them,
// the other picture moves to the call of the first; where it covers both, each stays in its place.
TEST_F(Picture, FlatThingsOfOneStyleShareACallWhereNothingBetweenThemCoversTheirPixels) {
    add_interface_camera();
    make("{position: [-0.5, 0.5, 1], SpriteRenderer: {sprite: white, size: 0.8, color: '#ff0000'}}");
    const auto between =
        make<MeshRenderer>("{MeshRenderer: {mesh: quad, material: {shader: Unlit/Transparent, color: '#00ff00'}}}");
    make("{position: [0.5, 0.5, -1], SpriteRenderer: {sprite: white, size: 0.8, color: '#ff00ff80'}}");
    struct Case {
        Vec2 place, size;
        int calls;
        Vec3 farther, nearer;  // at the middles of the pictures
    };
    const Vec3 red(1.f, 0.f, 0.f), green(0.f, 1.f, 0.f);
    for (const auto& [place, size, calls, farther, nearer] :
         {Case{{-.5f, -.5f}, {.8f, .8f}, 2, red, {.5f, 0.f, 1.f}},
          Case{{.5f, .5f}, {.8f, .8f}, 2, red, {.5f, .5f, .5f}},
          Case{{0.f, .5f}, {2.f, .8f}, 3, green, {.5f, .5f, .5f}}}) {
        between->object().set_local_position(Vec3(place, 0.f));
        between->object().set_local_scale(Vec3(size, 1.f));
        take();
        EXPECT_EQ(window_->draw_calls(), calls) << place.x;
        EXPECT_TRUE(is_near(at(50, 150), farther, .02f)) << place.x;
        EXPECT_TRUE(is_near(at(150, 150), nearer, .02f)) << place.x;
        EXPECT_TRUE(
            is_near(at(100 + static_cast<int>(place.x * 100.f), 50), place.y < 0.f ? green : Vec3(0.f, 0.f, 1.f), .02f))
            << place.x;
    }
}

TEST_F(Picture, TheHurtGlowLooksTheSameDrawnHollowInItsPicturesColours) {
    add_interface_camera();
    // As the stage's screen draws it, shrunk to fit the camera.
    const auto glow = make<SpriteRenderer>(R"({scale: 0.137, SpriteRenderer: {sprite: screen_edge_glow,
             size: [19.3, 14.5], border_scale: 10, color: '#ff2a3c'}})");
    std::vector<Vec3> whole;
    take();
    for (int pixel = 0; pixel < side * side; ++pixel) whole.push_back(at(pixel % side, pixel / side));
    glow->hollow = true;
    take();
    for (int pixel = 0; pixel < side * side; ++pixel)
        ASSERT_TRUE(is_near(at(pixel % side, pixel / side), whole[pixel], 7.f / 255.f)) << pixel;
    // Its gradients need a few dozen lines across it, not one for each texel.
    EXPECT_LT(window_->triangles(), 400);
    EXPECT_TRUE(is_near(at(100, 100), {0.f, 0.f, 1.f}, .01f));
    EXPECT_FALSE(is_near(at(100, 2), {0.f, 0.f, 1.f}, .1f));
}

// Faded, the glow's inner corners round to clear, and the cells between them add nothing.
TEST_F(Picture, AFadedHollowGlowLeavesOutTheCellsThatWouldAddNothing) {
    add_interface_camera();
    const auto glow = make<SpriteRenderer>(R"({scale: 0.137, SpriteRenderer: {sprite: screen_edge_glow,
             size: [19.3, 14.5], border_scale: 10, color: '#ff2a3c', hollow: true}})");
    take();
    const int bright_triangles = window_->triangles();
    glow->color = Color{1.f, 42.f / 255.f, 60.f / 255.f, 1.f / 255.f};
    take();
    std::vector<Vec3> hollow;
    for (int pixel = 0; pixel < side * side; ++pixel) hollow.push_back(at(pixel % side, pixel / side));
    EXPECT_LT(window_->triangles(), bright_triangles - 40);
    glow->hollow = false;
    take();
    for (int pixel = 0; pixel < side * side; ++pixel)
        ASSERT_TRUE(is_near(hollow[pixel], at(pixel % side, pixel / side), 1.8f / 255.f)) << pixel;
    EXPECT_FALSE(is_near(at(100, 1), {0.f, 0.f, 1.f}, .5f / 255.f));
}

// A picture is drawn only where its texels, or their smaller copies, are not clear, and looks as its whole square does.
TEST_F(Picture, APictureCutToWhereItShowsLooksAsItsWholeSquareDoes) {
    add_interface_camera();
    struct Case {
        const char* sprite;
        float size;     // units, of the 2 across the screen
        int differing;  // pixels by 1 of 255, where the corners of the cut shift the sums of the blends
    };
    // Large, each pixel blends texels of the picture itself; small, of its smallest copy, which reaches furthest.
    for (const auto& [sprite, size, differing] :
         {Case{"glow", 1.9f, 4}, Case{"glow", .31f, 0}, Case{"aim_wedge", 1.7f, 4}, Case{"aim_wedge", .23f, 0},
          Case{"target_ring", .37f, 0}}) {
        const Sprite& picture = *find_sprite(sprite);
        const auto whole = make<MeshRenderer>(
            "{rotation: [0, 0, 20], MeshRenderer: {mesh: quad, material: {shader: Unlit/Transparent}}}");
        whole->object().set_local_scale(Vec3(size, size, 1.f));
        Material& look = whole->own_material();
        look.texture = std::make_shared<Texture>(
            Texture{"page", picture.image->width, picture.image->height,
                    std::shared_ptr<const Image>(std::shared_ptr<const Image>(), picture.image)});
        look.texture_offset = Vec2(picture.uv);
        look.texture_scale = Vec2(picture.uv.z, picture.uv.w) - Vec2(picture.uv);
        take();
        std::vector<Vec3> expected;
        for (int pixel = 0; pixel < side * side; ++pixel) expected.push_back(at(pixel % side, pixel / side));
        destroy(Ref<Object>(whole->object()));
        step();
        const auto cut =
            make<SpriteRenderer>("{rotation: [0, 0, 20], SpriteRenderer: {sprite: " + std::string(sprite) + "}}");
        cut->size = Vec2(size);
        take();
        EXPECT_GT(window_->triangles(), 2) << sprite;
        int found = 0;
        for (int pixel = 0; pixel < side * side; ++pixel) {
            ASSERT_TRUE(is_near(at(pixel % side, pixel / side), expected[pixel], 1.8f / 255.f)) << sprite << size;
            found += !is_near(at(pixel % side, pixel / side), expected[pixel], .5f / 255.f);
        }
        EXPECT_LE(found, differing) << sprite << " " << size;
        destroy(Ref<Object>(cut->object()));
        step();
    }
}

TEST_F(Picture, ThePeepholeLeavesItsCircleClear) {
    add_interface_camera();
    make(R"({scale: 9, MeshRenderer: {mesh: quad, material: {shader: Unlit/Peephole, color: '#000000',
             floats: {_Radius: 0.1}, vectors: {_Center: [0.25, 0.75, 0, 0]}}}})");
    take();
    EXPECT_TRUE(is_near(at(50, 150), {0.f, 0.f, 1.f}, .02f));
    EXPECT_TRUE(is_near(at(50, 120), Vec3(), .02f));
}

TEST_F(Picture, LatinAndKoreanTextHasInkAndOutline) {
    add_interface_camera();
    const auto label = make<TextMesh>("TextMesh: {size: 0.8, outline_color: '#ff0000'}");
    for (const char* text : {"Ab", "한글"}) {
        label->text = text;
        take();
        EXPECT_GT(count(Vec3(1.f)), 1000) << text;
        EXPECT_GT(count({1.f, 0.f, 0.f}), 1000) << text;
    }
}

/// The font's atlas reaches the driver only as far down as its letters, and grows as more come.
TEST_F(Picture, LettersKeepTheirLookWhileHundredsMoreJoinThem) {
    add_interface_camera();
    const auto label = make<TextMesh>("TextMesh: {size: 0.8}");
    label->text = "A";
    take();
    const int ink = count(Vec3(1.f));
    EXPECT_GT(ink, 1000);

    const auto syllable = [](int number) {
        const char32_t letter = U'\uac00' + number;
        return std::string{char(0xe0 | letter >> 12), char(0x80 | (letter >> 6 & 0x3f)), char(0x80 | (letter & 0x3f))};
    };
    label->size = .02f;
    label->text.clear();
    for (int number = 0; number < 400; ++number) label->text += syllable(number);
    take();
    label->size = .8f;
    label->text = syllable(399);
    take();
    EXPECT_GT(count(Vec3(1.f)), 1000);
    label->text = "A";
    take();
    EXPECT_EQ(count(Vec3(1.f)), ink);
}

TEST_F(Picture, EveryQualityShowsModelsLampsAndTheirShadows) {
    make_in_sunlight(R"(
          floor: {position: [0, -0.5, 0], scale: [9, 1, 9], MeshRenderer: {mesh: cube, cast_shadow: false}}
          mirrored: {position: [0, 0.5, 0], scale: [-0.5, 1, 0.5], MeshRenderer: {mesh: cube, material: {color: '#00ff00'}}}
          lamp: {position: [0, 0.3, 1.4], Light: {color: '#ff0000', intensity: 3, range: 0.6}})");
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        take();
        const Vec3 floor = at(40, 100), in_the_lee = at(155, 100), by_the_lamp = at(100, 168), model = at(100, 100);
        EXPECT_GT(model.g, model.r + .5f);
        EXPECT_GT(by_the_lamp.r, floor.r + .1f);
        EXPECT_LT(in_the_lee.r, floor.r - .15f);
    }
}

// A face that merges takes its colours from a texture of its voxels, or, where multisampling keeps the faces of each
// colour apart, from its corners: a model in its plain colours looks the same at every level that lights each pixel.
TEST_F(Picture, AModelKeepsTheColoursOfItsVoxelsAtEveryLevelThatLightsEachPixel) {
    make_in_sunlight(R"(
          kit: {scale: 4, rotation: [0, 30, 0], MeshRenderer: {mesh: health_kit, material: {shader: Unlit/Transparent}}})");
    Graphics::set_quality(1);
    take();
    std::vector<Vec3> first;
    for (int pixel = 0; pixel < side * side; ++pixel) first.push_back(at(pixel % side, pixel / side));
    // Pixels inside a face, where no edge between colours is near.
    std::vector<int> inside;
    for (int y = 2; y < side - 2; ++y) {
        for (int x = 2; x < side - 2; ++x) {
            bool even = true;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx)
                    even = even && is_near(first[(y + dy) * side + x + dx], first[y * side + x], .02f);
            }
            if (even) inside.push_back(y * side + x);
        }
    }
    const auto is_reddish = [&](int pixel) { return first[pixel].r > first[pixel].g + .3f; };
    ASSERT_GT(std::ranges::count_if(inside, is_reddish), 100);
    ASSERT_GT(std::ranges::count_if(inside, [&](int pixel) { return first[pixel].g > .6f; }), 100);
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        take();
        int unlike = 0;
        for (const int pixel : inside) unlike += !is_near(at(pixel % side, pixel / side), first[pixel], .03f);
        EXPECT_LT(unlike, std::ssize(inside) / 100);
    }
}

// The light in a model's creases comes from a texture, whose place each pixel finds from its voxel or, where
// multisampling keeps the faces of each colour apart, is handed on from the corners: the creases look the same.
TEST_F(Picture, AModelsCreasesLookTheSameWhereverItsPixelsFindTheirLight) {
    // The sun shines straight down: at the levels with a shadow map, shadows fall where the camera sees none.
    make(R"(
        Atmosphere: {fog_strength: 0, vignette: '#ffffff'}
        children:
          camera: {position: [0, 6, 0], rotation: [90, 0, 0], Camera: {}}
          sun: {rotation: [90, 0, 0], Light: {kind: directional, intensity: 0.2}}
          kit: {scale: 4, rotation: [0, 30, 0], MeshRenderer: {mesh: health_kit}})");
    Graphics::set_quality(1);
    take();
    std::vector<Vec3> first;
    for (int pixel = 0; pixel < side * side; ++pixel) first.push_back(at(pixel % side, pixel / side));
    Graphics::set_quality(3);
    take();
    // Where the model shows, away from the edges of faces, which multisampling smooths; the corner shows the
    // background.
    int unlike = 0, compared = 0;
    for (int y = 1; y < side - 1; ++y) {
        for (int x = 1; x < side - 1; ++x) {
            const Vec3 pixel = first[y * side + x];
            bool smooth = !is_near(pixel, first[0], .05f);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    smooth = smooth && is_near(first[(y + dy) * side + x + dx], pixel, .08f);
            }
            if (!smooth) continue;
            ++compared;
            unlike += !is_near(at(x, y), pixel, .03f);
        }
    }
    ASSERT_GT(compared, 2000);
    EXPECT_LT(unlike, compared / 100);
}

// A solid model's faces reach over the places that its own voxels hide, such as the kit's sides under its raised
// cross; one that is seen through must not show them, and looks as it does where the faces are kept apart.
TEST_F(Picture, ASeeThroughModelShowsNoFacesThatItsVoxelsHide) {
    make_in_sunlight(R"(
          kit: {scale: 4, rotation: [0, 30, 0],
                MeshRenderer: {mesh: health_kit, material: {shader: Unlit/Transparent, color: '#ffffff80'}}})");
    std::array<std::vector<Vec3>, 2> pictures;
    for (const int level : {1, 3}) {
        Graphics::set_quality(level);
        take();
        for (int pixel = 0; pixel < side * side; ++pixel) pictures[level / 2].push_back(at(pixel % side, pixel / side));
    }
    int shown = 0, unlike = 0;
    for (int y = 2; y < side - 2; ++y) {
        for (int x = 2; x < side - 2; ++x) {
            // Away from edges, which multisampling softens.
            bool inside = true;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx)
                    inside = inside && is_near(pictures[1][(y + dy) * side + x + dx], pictures[1][y * side + x], .02f);
            }
            if (!inside || is_near(pictures[1][y * side + x], pictures[1][0], .02f)) continue;
            ++shown;
            unlike += !is_near(pictures[0][y * side + x], pictures[1][y * side + x], .03f);
        }
    }
    ASSERT_GT(shown, 1000);
    EXPECT_LT(unlike, shown / 100) << unlike << " of " << shown;
}

// So far off that its voxels are less than a pixel across, a model is drawn with voxels twice as large: fewer
// triangles, in the colours of the voxels that they stand for, where an empty place that a coarse voxel fills shows no
// black.
TEST_F(Picture, AModelTooSmallToTellItsVoxelsApartIsDrawnCoarserInTheirColours) {
    make_in_sunlight("");
    take();
    const Vec3 background = at(0, 0);
    const Ref<Object> kit =
        make("{rotation: [0, 30, 0], MeshRenderer: {mesh: health_kit, material: {shader: Unlit/Transparent}}}");
    struct Shown {
        int triangles;
        int pixels;
        Vec3 mean;
        float darkest;
    };
    const auto show = [&](float scale) {
        kit->set_local_scale(Vec3(scale));
        take();
        Shown shown{window_->triangles(), 0, Vec3(0.f), 1.f};
        for (int pixel = 0; pixel < side * side; ++pixel) {
            const Vec3 colour = at(pixel % side, pixel / side);
            if (is_near(colour, background, .02f)) continue;
            ++shown.pixels;
            shown.mean += colour;
            shown.darkest = std::min(shown.darkest, std::max({colour.r, colour.g, colour.b}));
        }
        shown.mean /= static_cast<float>(std::max(shown.pixels, 1));
        return shown;
    };
    for (const int level : {0, 1, 3}) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        // Several pixels a voxel, and then a little over one at its nearest corner at the lowest level, whose picture
        // is smaller: the whole mesh both times.
        const Shown near = show(4.f), just_large = show(1.2f);
        EXPECT_EQ(just_large.triangles, near.triangles);
        // Half a pixel a voxel.
        const Shown far = show(.33f);
        EXPECT_LT(far.triangles, near.triangles * 3 / 4);
        ASSERT_GT(far.pixels, 8);
        // Where the picture is not the screen's own, the edges of so small a copy blend with what lies behind it.
        if (level == 1) {
            EXPECT_TRUE(is_near(far.mean, near.mean, .12f));
        }
        EXPECT_GT(far.darkest, near.darkest * .8f);
    }
}

// A raised camera sees the top of an upright model and the one or two sides that face it, whichever way it is turned:
// at the levels that send only those sides, one call draws them.
TEST_F(Picture, OneCallDrawsWhatARaisedCameraSeesOfAModelHoweverItIsTurned) {
    Graphics::set_quality(1);
    make(R"(
        Atmosphere: {}
        children:
          camera: {position: [0, 4, -4], rotation: [45, 0, 0], Camera: {}}
          sun: {rotation: [50, 30, 0], Light: {kind: directional}})");
    // Unturned, it shows its top, its front and a side, which lay together before the model is turned.
    const Ref<Object> kit = make("{scale: 4, MeshRenderer: {mesh: health_kit}}");
    take();
    const int unturned = window_->draw_calls();
    for (const float yaw : {20.f, 110.f, 200.f, 290.f}) {
        SCOPED_TRACE(yaw);
        kit->set_local_rotation(angle_axis(yaw, axis::up));
        take();
        EXPECT_EQ(window_->draw_calls(), unturned);
    }
}

// A frame's maps are drawn while the frame before may still be shaded, and the light of its lamps is its own.
TEST_F(Picture, AFrameAfterOneHandedOnIsLitWhereItsLampsAreNow) {
    make_in_sunlight(R"(
          floor: {position: [0, -0.5, 0], scale: [9, 1, 9], MeshRenderer: {mesh: cube, cast_shadow: false}})");
    const auto lamp = make<Light>("{Light: {color: '#ff0000', intensity: 3, range: 0.6}}");
    const Vec3 near_top(0.f, .3f, 1.4f), near_bottom(0.f, .3f, -1.4f);
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        Graphics::set_quality(level);
        for (const auto& [before, now] : {std::pair(near_top, near_bottom), std::pair(near_bottom, near_top)}) {
            SCOPED_TRACE(fmt::format("level {}, lamp at z {}", level, now.z));
            lamp->object().set_position(before);
            window_->draw();
            lamp->object().set_position(now);
            take();
            const Vec3 floor = at(40, 100), lit = at(100, now.z > 0.f ? 168 : 32),
                       left = at(100, now.z > 0.f ? 32 : 168);
            EXPECT_GT(lit.r, floor.r + .1f);
            EXPECT_NEAR(left.r, floor.r, .03f);
        }
    }
}

// The light map's patches of a frame may be many more than those of the frame before; the lamp's comes last.
TEST_F(Picture, ALampStillShowsAfterACrowdsShadesJoinTheFrame) {
    make_in_sunlight(R"(
          floor: {position: [0, -0.5, 0], scale: [9, 1, 9], MeshRenderer: {mesh: cube, cast_shadow: false}})");
    make("{position: [0, 0.3, 1.4], Light: {color: '#ff0000', intensity: 3, range: 0.6}}");
    const Ref<Object> crowd = make("{}");
    for (int thing = 0; thing < 300; ++thing) {
        make(fmt::format("{{position: [{}, 0.1, {}], scale: [0.04, 0.2, 0.04], MeshRenderer: {{mesh: cube}}}}",
                         -1.8f + .06f * static_cast<float>(thing % 20), -1.8f + .12f * static_cast<float>(thing / 20)))
            ->set_parent(crowd);
    }
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        crowd->set_active(false);
        window_->draw();
        crowd->set_active(true);
        take();
        const Vec3 floor = at(160, 100), lit = at(100, 168);
        EXPECT_GT(lit.r, floor.r + .1f);
    }
}

// A lamp's pool lies on the light map as far as it reaches: from a middle in view, from one off the map, and from one
// whose pool is many times the map's size.
TEST_F(Picture, ALampLightsTheGroundAsFarAsItReachesWhereverItsMiddleLies) {
    make_in_sunlight(R"(
          floor: {position: [0, -0.5, 0], scale: [20, 1, 20], MeshRenderer: {mesh: cube, cast_shadow: false}})");
    const auto lamp = make<Light>("{Light: {color: '#ff0000', intensity: 3}}");
    struct Case {
        Vec3 position;
        float range;
        Vec2i lit, unlit;  // pixels
    };
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        Graphics::set_quality(level);
        lamp->object().set_active(false);
        take();
        const Vec3 dark = at(100, 100);
        lamp->object().set_active(true);
        for (const auto& [position, range, lit, unlit] :
             {Case{{-1.f, .3f, 0.f}, .8f, {70, 100}, {160, 100}}, Case{{4.f, .3f, 0.f}, 4.5f, {190, 100}, {20, 100}},
              Case{{0.f, .3f, 0.f}, 60.f, {2, 2}, {-1, -1}}}) {
            SCOPED_TRACE(fmt::format("level {}, lamp at x {} reaching {}", level, position.x, range));
            lamp->object().set_position(position);
            lamp->range = range;
            take();
            EXPECT_GT(at(lit.x, lit.y).r, dark.r + .1f);
            if (unlit.x >= 0) {
                EXPECT_NEAR(at(unlit.x, unlit.y).r, dark.r, .03f);
            }
        }
    }
}

TEST_F(Picture, EveryQualityShowsTheShadowsOfALandscape) {
    make_in_sunlight(R"(
          ground:
            Landscape:
              rows: ['...', '.B.', '...']
              lean: [0, 0]
              theme:
                surfaces: {plain: {colors: ['#808080']}}
                props: {block: {meshes: [cube], turn: 0}}
                cells: {'.': {surface: plain, open: true}, _: {surface: plain}, B: {surface: plain, centre: {block: 1}}})");
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        take();
        const Vec3 open = at(40, 100), in_the_lee = at(155, 100), beside = at(155, 40);
        EXPECT_LT(in_the_lee.r, open.r - .15f);
        EXPECT_NEAR(beside.r, open.r, .05f);
    }
}

// The light map lies over the ground where the lamps and the shade under things are, at every level.
TEST_F(Picture, ALandscapesGroundIsLitByALampAndShadedUnderAThingWhereTheyAre) {
    make_in_sunlight(R"(
          ground:
            Landscape:
              rows: ['.....', '.....', '.....', '.....', '.....']
              lean: [0, 0]
              theme:
                surfaces: {plain: {colors: ['#808080']}}
                cells: {'.': {surface: plain, open: true}, _: {surface: plain}}
          lamp: {position: [1, 0.3, 1], Light: {color: '#ff0000', intensity: 3, range: 0.6}}
          floating: {position: [-1, 0.05, 1], scale: [0.3, 0.02, 0.3], MeshRenderer: {mesh: cube}})");
    const auto seen = [](Vec3 world) { return Vec2i(Camera::main()->world_to_screen(world)); };
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        take();
        const auto ground = [&](float x, float z) {
            const Vec2i pixel = seen({x, 0.f, z});
            return at(pixel.x, pixel.y);
        };
        const Vec3 open = ground(1.f, -1.f);
        EXPECT_GT(ground(1.f, .9f).r, open.r + .1f);
        EXPECT_NEAR(ground(-1.f, -1.f).r, open.r, .03f);
        // Beside the thing, so that the shade and not the thing itself is seen.
        EXPECT_LT(ground(-1.f, 1.2f).r, open.r - .03f);
    }
}

// The vignette darkens the ground toward the corners of the camera's own part of the screen, at every level.
TEST_F(Picture, TheVignetteOfTheGroundCentresOnItsCamerasViewport) {
    make(R"(
        Atmosphere: {fog_strength: 0, vignette: '#000000'}
        children:
          camera: {position: [0, 6, 0], rotation: [90, 0, 0], Camera: {viewport: [0.4, 0.1, 0.6, 0.8]}}
          sun: {rotation: [90, 0, 0], Light: {kind: directional}}
          ground:
            Landscape:
              rows: ['...........', '...........', '...........', '...........', '...........', '...........',
                     '...........', '...........', '...........', '...........', '...........']
              lean: [0, 0]
              theme:
                surfaces: {plain: {colors: ['#808080']}}
                cells: {'.': {surface: plain, open: true}, _: {surface: plain}})");
    // Each voxel of the ground is a little lighter or darker than the next.
    const auto around = [&](int x, int y) {
        Vec3 sum(0.f);
        for (int pixel = 0; pixel < 25; ++pixel) sum += at(x + pixel % 5 - 2, y + pixel / 5 - 2);
        return sum.g / 25.f;
    };
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        take();
        // The viewport spans x from 80 to 200 and y from 20 to 180; these lie at 0.7 of the way to its corners.
        const float middle = around(140, 100);
        for (const auto& [x, y] : {std::pair(98, 44), std::pair(182, 44), std::pair(98, 156), std::pair(182, 156)}) {
            SCOPED_TRACE(fmt::format("at {}, {}", x, y));
            EXPECT_NEAR(around(x, y), middle * .7f, middle * .06f);
        }
    }
}

TEST_F(Picture, WhatARevealingModelHidesShowsThroughItOnceAsASilhouette) {
    // Seen from above: a hidden model in two overlapping pieces under a revealing slab, one under a plain slab, and
    // one in the open, with a sky drawn after them all.
    define("templates", R"(
        hidden: {MeshRenderer: {mesh: cube, silhouette: '#ff000080', material: {shader: Unlit/Transparent, color: '#00ff00'}}})");
    make_in_sunlight(R"(
          hero: {position: [-0.8, 2, 0], scale: [1, 0.3, 1.8],
                 MeshRenderer: {mesh: cube, reveals_hidden: true, material: {shader: Unlit/Transparent, color: '#0000ff'}}}
          wall: {position: [1.1, 2, 0], scale: [1, 0.3, 1],
                 MeshRenderer: {mesh: cube, material: {shader: Unlit/Transparent, color: '#808080'}}}
          low: {position: [-0.8, 0.5, -0.35], scale: 0.5, extends: hidden}
          high: {position: [-0.8, 0.7, 0.05], scale: 0.5, extends: hidden}
          walled: {position: [1.1, 0.5, 0], scale: 0.5, extends: hidden}
          open: {position: [0.4, 0.5, -1.2], scale: 0.4, extends: hidden}
          sky: {Atmosphere: {fog_strength: 0, vignette: '#ffffff', sky: ['#000000', '#000000', '#000000']}})");
    const auto seen = [](Vec3 world) {
        const Vec3 point = Camera::main()->world_to_screen(world);
        return Vec2i(point);
    };
    for (int level = 0; level < Graphics::quality_levels; ++level) {
        SCOPED_TRACE(level);
        Graphics::set_quality(level);
        take();
        const auto colour = [&](Vec3 world) { return at(seen(world).x, seen(world).y); };
        const Vec3 low_only = colour({-.8f, .75f, -.45f}), both = colour({-.8f, .95f, -.15f}),
                   high_only = colour({-.8f, .95f, .2f}), hero_alone = colour({-.8f, 2.15f, .8f});
        EXPECT_LT(hero_alone.r, .1f);
        EXPECT_GT(low_only.r, .3f);
        EXPECT_GT(low_only.b, .3f);
        EXPECT_TRUE(is_near(both, low_only, .07f));
        EXPECT_TRUE(is_near(high_only, low_only, .07f));
        EXPECT_TRUE(is_near(colour({1.1f, .75f, 0.f}), colour({1.1f, 2.15f, .45f}), .07f));
        const Vec3 open = colour({.4f, .7f, -1.2f});
        EXPECT_GT(open.g, .5f);
        EXPECT_LT(open.r, .1f);
    }
}

TEST_F(Picture, InterfaceModelsHideWhatIsBehindThemAfterAScreenThatNeededNoDepth) {
    define("scenes", R"(
        models:
          children:
            camera: {position: [0, 0, -10], Camera: {orthographic: true, orthographic_size: 1}}
            near: {position: [0, 0, -1], MeshRenderer: {mesh: cube, material: {shader: Unlit/Transparent, color: '#ff0000'}}}
            far: {position: [0.5, 0, 1], MeshRenderer: {mesh: cube, material: {shader: Unlit/Transparent, color: '#00ff00'}}}
        flat:
          children:
            camera: {position: [0, 0, -10], Camera: {orthographic: true, orthographic_size: 1}}
            square: {SpriteRenderer: {sprite: white, size: 1}})");
    for (const char* scene : {"models", "flat", "models"}) {
        SCOPED_TRACE(scene);
        load_scene(scene);
        take();
        if (std::string_view(scene) == "flat") continue;
        EXPECT_TRUE(is_near(at(120, 100), {1.f, 0.f, 0.f}, .05f));
        EXPECT_TRUE(is_near(at(170, 100), {0.f, 1.f, 0.f}, .05f));
    }
}

// The model's textures of its voxels are bound on units of their own, and a picture drawn next must still find its own.
TEST_F(Picture, APictureDrawnAfterAModelShowsItsOwnTexels) {
    add_interface_camera();
    make(
        "{position: [-0.5, 0, 0], MeshRenderer: {mesh: cube, material: {shader: Unlit/Transparent, color: "
        "'#ff0000'}}}");
    make("{position: [0.5, 0.5, -1], SpriteRenderer: {sprite: white, size: 0.5, color: '#00ff00'}}");
    for (int frame = 0; frame < 2; ++frame) {
        take();
        EXPECT_TRUE(is_near(at(150, 150), {0.f, 1.f, 0.f}, .02f)) << frame;
        EXPECT_TRUE(is_near(at(50, 100), {1.f, 0.f, 0.f}, .05f)) << frame;
    }
}

/// Drawn at a quarter of its size, a picture shows the mean of the texels that each pixel covers, where they lie.
TEST_F(Picture, APictureDrawnSmallShowsTheMeanOfItsTexelsInTheirPlaces) {
    add_interface_camera();
    const std::array<Vec3, 4> quarters{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1)};  // from the top left
    // A side of odd length on the way down leaves a texel of its own.
    for (const Vec2i& size : {Vec2i(64, 64), Vec2i(66, 50)}) {
        auto image = std::make_shared<Image>(Image{.width = size.x, .height = size.y});
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Every other texel is black, so that only a blend of four shows half of the colour.
                const Vec3 colour = (x + y) % 2 ? Vec3(0) : quarters[(y >= size.y / 2) * 2 + (x >= size.x / 2)];
                const glm::u8vec4 texel(colour * 255.f, 255);
                image->texels.insert(image->texels.end(), &texel.x, &texel.x + 4);
            }
        }
        // 16 pixels a side, from the middle of the screen.
        const auto quad = make<MeshRenderer>(
            "{position: [0.08, 0.08, 0], scale: [0.16, 0.16, 1], MeshRenderer: {mesh: quad, material: "
            "{shader: Unlit/Plain}}}");
        quad->own_material().texture = std::make_shared<Texture>(Texture{"checks", size.x, size.y, image});
        take();
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec2i pixel(quarter % 2 ? 112 : 104, quarter / 2 ? 104 : 112);
            EXPECT_TRUE(is_near(at(pixel.x, pixel.y), quarters[quarter] * .5f, .06f))
                << size.x << "x" << size.y << ", quarter " << quarter;
        }
        destroy(Ref<Object>(quad->object()));
        step();
    }
}

}  // namespace
}  // namespace engine
