/*
 * Builds flat puppets from small text files and drives sprite animations, part connectors and a
 * demo soldier through simulated time. The three texts form a chain: the rig asks for the map
 * "moves", the map leads to "wave_curve", and that curve's node name matches the rig's Arm01. The
 * shared loader registers the texts, fills the animation map, and only then makes the puppet and
 * picks an animation from that map. The other tests advance an animation or the engine by chosen
 * times and compare the state with sums worked out from the input.
 */
#include "engine/core/content.h"
#include "engine/input/input.h"
#include "game/characters/demo/third_person_character_controller_script.h"
#include "game/characters/rig/pivot_connector.h"
#include "game/characters/rig/w_go_load_ani_ase.h"
#include "game/characters/rig/w_go_normal_ch.h"
#include "game/characters/rig/w_go_parts.h"
#include "game/characters/rig/w_go_pivot.h"
#include "game/characters/sprite_animation/spr_ani.h"
#include "game/characters/sprite_animation/spr_ani_manager.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

// Only the shoulder line moves anything: arm names shoulder as its mother and sleeve hangs on arm,
// so the sleeve is expected at (0.4, -0.2, 0).
const std::string rig = R"(<NAME>puppet,
<ANI_MAP_TAG>moves,
<PIVOT>body,
<MOTHER>root,
<CHILD_PIVOT>shoulder,0.4,-0.2,0,0,0,0,
<PIVOT>arm,
<ANI>Arm01,
<MOTHER>shoulder,
<PART>sleeve,
<PART_ID>7,
<PART_MOTHER_PIVOT>arm,
<SIZE>2,1,0,0,5,5,5,0,0,90,3,3,3,
)";
// The map declares room for one animation but lists two. The surplus entry must be logged and
// dropped without spoiling "wave".
const std::string moves = "<MAP>moves,\n<MAX>1,\n<ANI>wave:wave_curve,\n<ANI>one_too_many:wave_curve,\n";
// The sample at 2000 lacks its angle on purpose, so every test that loads this curve also covers a
// damaged line between good ones.
const std::string wave_curve = R"(*TM_ANIMATION {
  *NODE_NAME "Arm01"
  *CONTROL_ROT_SAMPLE 0	0 0 1	0
  *CONTROL_ROT_SAMPLE 1000	0 0 -1	0.5
  *CONTROL_ROT_SAMPLE 2000	0 0 1
  *CONTROL_ROT_SAMPLE 3000	0 0 1	0.25
})";

class FlatCharacter : public EngineTest {
protected:
    // Both load calls are expected to report success even for damaged text, because the
    // malformed-file test sends its input through here too.
    static Ref<WGoNormalCh> load(const std::string& rig_text, const std::string& map_text,
                                 const std::string& curve_text) {
        Content::add_text("rig", rig_text);
        Content::add_text("moves", map_text);
        Content::add_text("wave_curve", curve_text);
        AniManager::instance()->init();
        EXPECT_TRUE(AniManager::instance()->loadAniMapInfo("moves"));
        const auto puppet = make<WGoNormalCh>("{WGoNormalCh: {_info_file: rig}}");
        EXPECT_TRUE(puppet->loadInfo());
        // Shortened maps reach this line without a "wave" entry, so choosing an unknown animation
        // has to be tolerated.
        puppet->setAniInMap("wave");
        return puppet;
    }
};

TEST_F(FlatCharacter, IsBuiltFromItsFilesAndLoopsItsCurve) {
    const Ref<WGoNormalCh> puppet = load(rig, moves, wave_curve);
    EXPECT_TRUE(logged("get ani information fail"));
    const Ref<Object> sleeve = puppet->object().find_child("body/arm/sleeve");
    ASSERT_TRUE(sleeve);
    EXPECT_EQ(sleeve->get<WGoParts>()->part_id, 7);
    EXPECT_TRUE(is_near(sleeve->position(), {.4f, -.2f, 0}));

    step();
    // Each pass lasts 2 * 0.28 + 0.3 = 0.86 seconds. Reading the same angle at the same point of
    // both passes shows that the curve starts over instead of holding its last pose. The angle is
    // 0.375 radians, halfway between the curve's 0.5 and 0.25.
    for (int loop = 0; loop < 2; ++loop) {
        step(2, .28f);
        EXPECT_NEAR(sleeve->euler().z, 21.49f, .01f);
        step(1, .3f);
    }
}

TEST_F(FlatCharacter, SurvivesFilesThatAreCutShortMalformedOrMissing) {
    // One length cuts all three texts at once. The map is much shorter than the rig, but substr
    // stops at the end of a string, so later rounds pair a whole map with a rig that is still cut.
    for (std::size_t length = 0; length < rig.size(); length += 3) {
        load(rig.substr(0, length), moves.substr(0, length), wave_curve.substr(0, length));
        step();
    }
    // The rig gives an animation and a part id before any pivot, a word where a number belongs, a
    // child pivot that is its own mother, and a part on an unknown pivot. The map gives a size
    // before its name and then a huge one, and the curve has a sample outside any node.
    load(
        "<ANI>a,\n<PART_ID>x,\n<PIVOT>self,\n<CHILD_PIVOT>own,0,0,0,0,0,0,\n<MOTHER>own,\n<PART>p,\n<PART_MOTHER_PIVOT>"
        "none,",
        "<MAX>1,\n<MAP>moves,\n<MAX>2000000000,\n<ANI>a:absent,\n<ANI>wave:wave_curve,",
        "*CONTROL_ROT_SAMPLE 0 0 0 1 0");
    // The log has to quote the offending text, so that a broken content file can be traced to its
    // line.
    for (const char* line : {"<PART_MOTHER_PIVOT>none,", "<MAX>1,", "*CONTROL_ROT_SAMPLE 0 0 0 1 0", "absent"}) {
        EXPECT_TRUE(logged(fmt::format(" : {}", line))) << line;
    }
    // A missing file is logged, and the reading goes on without it.
    EXPECT_TRUE(make<WGoNormalCh>("{WGoNormalCh: {_info_file: absent}}")->loadInfo());
    EXPECT_TRUE(AniManager::instance()->loadAniMapInfo("absent"));
    EXPECT_TRUE(WGoLoadAniAse().load("absent"));
    EXPECT_TRUE(make<WGoNormalCh>("{WGoNormalCh: {}}")->loadAniAse("absent"));
}

TEST_F(FlatCharacter, AFrameAnimationLoopsAndThenDestroysItself) {
    define("templates", "picture: {WGo: {}}");
    const auto animation = make<SprAniEx>(R"(
SprAniEx:
  total_run_count: 2
  finish_destroyed: true
  ani_frame_ex: [{preb: "@picture", run_tick: 0.1}, {preb: "@picture", run_tick: 0.2}, {preb: "@picture", run_tick: 0.3}])");
    // The frames end at 0.1, 0.3 and 0.6 seconds, so 0.35 falls in the third one.
    EXPECT_EQ(animation->run(.35f), SprAni::ST::NONE);
    EXPECT_TRUE(animation->object().child(2)->is_active());
    // 0.35 + 0.3 = 0.65 passes the end of the first round at 0.6, which is reported once as
    // ONE_TIME, and the first frame shows again.
    EXPECT_EQ(animation->run(.3f), SprAni::ST::ONE_TIME);
    EXPECT_TRUE(animation->object().child(0)->is_active());
    EXPECT_FALSE(animation->object().child(2)->is_active());
    // Index 3 lies just past the three existing frames, and there is no template either, so the
    // call must refuse.
    EXPECT_FALSE(animation->insertFrame(3, nullptr, 1.f, SprAni::NO_EVENT));
    // The total is now 1.25 seconds, beyond two rounds of 0.6, so the animation has destroyed its
    // object and the reference reads as false.
    run(.6f);
    EXPECT_FALSE(animation);
}

TEST_F(FlatCharacter, PartsAndFramesComeFromTheAtlas) {
    make("{extends: ui_root}");
    const auto puppet = load(rig + "<IMAGE_INFO>glow,", moves, wave_curve);
    // The atlas picture replaces the 2 by 1 size written in the rig.
    EXPECT_EQ(puppet->object().get_in_children<WGoParts>()->size, Vec2(64.f));

    const Ref<SprAniManager> manager = SprAniManager::instance();
    manager->add(manager->createInfo("twinkle"));
    manager->setMaxFrameCount(nullptr, 2);
    // With a null description the manager fills the one begun by createInfo, so the order of these
    // calls matters.
    manager->insertInfoSlot(nullptr, 0, "spark", .25f, SprAni::NO_EVENT);
    manager->insertInfoSlot(nullptr, 1, "glow", .5f, SprAni::NO_EVENT);
    manager->insertInfoData(nullptr, false, 1);
    // With a count of 2 the valid slots are 0 and 1. This one is logged and ignored.
    manager->insertInfoSlot(nullptr, 2, "spark", .25f, SprAni::NO_EVENT);
    EXPECT_TRUE(logged("twinkle has no frame 2 of 2"));
    EXPECT_FALSE(manager->createSprAni("unknown", {}));
    // Filling before any description was made is logged and does nothing.
    const Ref<SprAniManager> fresh = make<SprAniManager>("{SprAniManager: {}}");
    fresh->setMaxFrameCount(nullptr, 2);
    fresh->insertInfoSlot(nullptr, 0, "spark", .25f, SprAni::NO_EVENT);
    fresh->insertInfoData(nullptr, false, 1);
    EXPECT_TRUE(logged("no animation description is being filled"));
    const Ref<SprAni> animation = manager->createSprAni("twinkle", {});
    // 0.25 + 0.5 uses up the single round exactly. The animation finishes but stays, with its last
    // frame still shown.
    EXPECT_EQ(animation->run(.75f), SprAni::ST::FINISH);
    EXPECT_TRUE(animation->object().find_child("1")->is_active());
}

TEST_F(FlatCharacter, PartsHangOnEachOthersPointsInAnyOrder) {
    define("templates", R"(
head: {PivotInfo: {parent_pivot_name: neck}}
torso: {PivotInfo: {childen_pivot: [neck]}, children: {neck: {position: [0, 1, 0]}}}
tail: {PivotInfo: {parent_pivot_name: rump}})");
    // The head is listed before the torso that offers its neck, so the connector cannot simply
    // attach parts in list order. No part offers "rump", and the tail must still end up under a
    // point of that name.
    const Ref<Object> model = make(R"(
PivotConnector:
  auto_strarting: true
  infoes: [{part_template: "@head", name: skull}, {part_template: "@torso"}, {part_template: "@tail"}])");
    EXPECT_EQ(model->find_child("torso/neck/skull")->position(), axis::up);
    EXPECT_TRUE(model->find_child("rump/tail"));
}

using DemoSoldier = EngineTest;

TEST_F(DemoSoldier, FiresAtItsRateUntilEmptyAndReloads) {
    const auto soldier = make<ThirdPersonCharacterControllerScript>(
        "{Animator: {}, ThirdPersonCharacterControllerScript: {ammo: 5, automaticFire: true, fireRate: 10}}");
    run(1.f);
    Input::set_key(Key::mouse_left, true);
    // At ten shots a second, 0.3 seconds of holding the button costs three of the five rounds. The
    // next full second must stop at zero and not go below.
    run(.3f);
    EXPECT_EQ(soldier->currentAmmo(), 2);
    run(1.f);
    EXPECT_EQ(soldier->currentAmmo(), 0);
    Input::set_key(Key::mouse_left, false);
    Input::set_key(Key::r, true);
    step(2);
    EXPECT_EQ(soldier->currentAmmo(), 5);
}

}  // namespace
}  // namespace vorn
