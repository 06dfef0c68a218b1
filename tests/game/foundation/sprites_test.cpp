/*
 * Checks how sprite descriptions are read and how quads are built from them, including broken
 * input, shared materials and stretched borders. The quads are looked at after a step, once they
 * have had a frame in which to be built.
 */
#include "engine/render/renderer.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/sprites/sprite_manager.h"
#include "game/foundation/sprites/stretch_plane.h"
#include "support/interface_test.h"

namespace vorn {
namespace {

class Sprites : public InterfaceTest {};

TEST_F(Sprites, AMalformedDescriptionSpoilsOnlyItsOwnLines) {
    // Good lines for "a" are mixed with a size before any image, a bad number, empty tags, a
    // nameless image and an unclosed end. None of these may change "a", nor may the missing and
    // the empty file name listed before the sheet.
    Content::add_text(
        "sheet",
        "<SIZE:1,1,0,0>\n<IMAGE:a>\r<TEXTURE_PIXEL:curtain_bricks,0,0,64,0,32,32>\r\n<SIZE:2,1,1,0.5>\n"
        "<SIZE:9,x,1,1>\n<TEXTURE:other,1>\n<TYPE>\n<\n\n<IMAGE>\n<SIZE:7,7,7,7>\n<IMAGE:a>\n<SIZE:5,5,0,0");
    make("SpriteManager: {file_name: [gone, '', sheet]}");
    const auto plane = QvDef::CreateNormalPlane("a");
    step();
    // The pixels 64 to 96 give .25 to .375, as on a texture 256 wide. The rows are counted from
    // the top, so the first 32 become .875 to 1. A size of 2 by 1 with its pivot at (1, .5)
    // reaches from -1 to 1 and from -.5 to .5.
    EXPECT_EQ(plane->uv_rect(), Vec4(.25f, .875f, .375f, 1.f));
    const Bounds bounds = plane->object().get<Renderer>()->bounds();
    EXPECT_TRUE(is_near(bounds.min(), {-1, -.5f, 0}));
    EXPECT_TRUE(is_near(bounds.max(), {1, .5f, 0}));
    EXPECT_TRUE(logged("<SIZE:9,x,1,1>"));
    EXPECT_TRUE(logged("gone"));
}

TEST_F(Sprites, AMissingSpriteOrShaderLeavesTheQuadUnbuilt) {
    boot();
    const auto planes = {QvDef::CreateNormalPlane("no_such"), QvDef::CreateNormalPlane(QvDef::heart_icon, "Shiny")};
    step();
    for (const auto plane : planes) {
        // Calls on an unbuilt quad must fail quietly, with false or no value.
        EXPECT_FALSE(plane->ChangeColor(colors::red));
        EXPECT_FALSE(plane->getLocalBoundLeft());
    }
    EXPECT_TRUE(logged("[NEED] sprite : no_such"));
    EXPECT_TRUE(logged("Always Included Shaders <Shiny>"));
}

TEST_F(Sprites, IconsShareAMaterialUntilOneIsTinted) {
    boot();
    const auto heart = QvDef::CreateNormalPlane(QvDef::heart_icon);
    const auto other = QvDef::CreateNormalPlane(QvDef::heart_icon);
    step();
    const auto material_of = [](Ref<NormalPlane> icon) { return icon->object().get<Renderer>()->shared_material(); };
    EXPECT_EQ(material_of(heart), material_of(other));
    // The tint must give this icon a material of its own, or the heart beside it would turn red
    // too.
    other->ChangeColor(colors::red);
    EXPECT_EQ(material_of(heart)->color, colors::white);

    // Asking for the picture that the icon already shows returns the same icon. Another picture
    // replaces it, and the old reference reads as empty after the step.
    EXPECT_EQ(QvDef::CreateIcon(heart, QvDef::heart_icon), heart);
    const auto key = QvDef::CreateIcon(heart, QvDef::key_icon);
    step();
    EXPECT_FALSE(heart);
    EXPECT_TRUE(key->is_built());
}

TEST_F(Sprites, ABorderedQuadGrowsButNeverShrinks) {
    boot();
    const auto plane =
        make<StretchPlane>("StretchPlane: {load_sprite_name: ic_heart, inner_size: 8, stretch_size: [200, 1]}");
    step();
    const Bounds bounds = plane->object().get<Renderer>()->bounds();
    // The width grows to 200, but a height of 1 is less than the quad's own, which therefore
    // stays.
    EXPECT_TRUE(is_near(bounds.size, {200, plane->size.y, 0}));
    EXPECT_TRUE(is_near(bounds.center, {}));
}

}  // namespace
}  // namespace vorn
