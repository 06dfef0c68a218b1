#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/characters/walking/fantasy_npc_ai.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/util/etc_util.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_view.h"
#include "support/screen_shape.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

class CompanionTest : public StageTest {
protected:
    using Act = FantasyNPCAi::ZI_ACT;

    void SetUp() override {
        StageTest::SetUp();
        start_arena(R"(
children:
  runner/friend:
    extends: companion
    position: [4, 0, 4]
    FantasyNPCAi: {advent_list: [shout, greeting]}
  events/shout: {ADVentTalk: {_sub_type: 1, talk_lines_tag: GOT_CARD, remain_tick: 3, execute_run_tick: 1}}
  events/greeting: {ADVentTalk: {talk_lines_tag: GOT_CARD}})");
        companion = named<FantasyNPCAi>("friend");
    }
    bool is_calling() const { return companion->cry_text_mesh->object().is_active(); }

    Ref<FantasyNPCAi> companion;
};

TEST_F(CompanionTest, CallsOutToAPlayerInEarshotWithPausesBetween) {
    run(4);
    EXPECT_FALSE(is_calling());
    move_player({2, 0, 4});
    step(2);
    EXPECT_TRUE(is_calling());
    run(2);
    EXPECT_FALSE(is_calling());
    EXPECT_TRUE(run_until([&] { return is_calling(); }, 1.2f));
}

/// Where a flat drawing turned in the world lies on the screen, in pixels from the lower left, by the corners of what
/// it draws.
Rect drawn_flat(Ref<Renderer> renderer, Ref<Camera> camera) {
    const Bounds box = renderer->local_bounds();
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 sign(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, 0.f);
        const Vec2 at(camera->world_to_screen(renderer->object().point_to_world(box.center + box.extents() * sign)));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A companion below the hero calls out from the foot of the screen, where the sticks are, or from below it: the line
// rises into the screen, over the sticks and over the weapon bar above them, on a tall window and on a wide one.
class ShapedCompanionTest : public OnScreenShape<CompanionTest> {};

INSTANTIATE_TEST_SUITE_P(, ShapedCompanionTest, testing::Values(ScreenShape(720, 1480), ScreenShape(1280, 720)),
                         shape_name);

TEST_P(ShapedCompanionTest, ALineCalledOutAtTheFootOfTheScreenRisesClearOfTheControls) {
    const Ref<Qop_StageView> display = runner()->stage_view();
    const Ref<Camera> interface = EtcUtil::GetEnableCamera(display->left_pad->object().layer());
    std::vector<Vec2> places;  // on the screen, in pixels, where the companion stands
    for (const Ref<VornNewPad> stick : {display->left_pad, display->right_pad}) {
        // A little below the middle of the ring, where the line over the companion's head falls within the ring.
        const Rect ring = seen_by(interface, stick->base_img->get<Renderer>()->bounds());
        places.emplace_back(ring.x + ring.width / 2.f, ring.y + ring.height * .2f);
    }
    places.emplace_back(Screen::size().x / 2.f, -Screen::size().y * .03f);
    for (const Vec2& place : places) {
        ASSERT_TRUE(run_until([&] { return !is_calling(); }, 3.f));
        const Ray ray = Camera::main()->screen_ray(place);
        const Vec3 ground = ray.point_at(-ray.origin.y / ray.direction.y);
        companion->object().set_position(ground);
        ASSERT_LT(glm::distance(ground, player()->object().position()), 3.5f) << "within earshot";
        ASSERT_TRUE(run_until([&] { return is_calling(); }, 4.f));
        step(2);
        const Rect line = drawn_flat(companion->cry_text_mesh, Camera::main());
        const std::string from = "called from " + std::to_string(place.x) + ", " + std::to_string(place.y);
        for (const Ref<VornNewPad> each : {display->left_pad, display->right_pad}) {
            EXPECT_FALSE(overlap(line, seen_by(interface, each->base_img->get<Renderer>()->bounds())))
                << "the line lies under " << each->object().name() << ", " << from;
        }
        for (const Ref<Renderer> part : display->ui_stage_right->object().get_all_in_children<Renderer>()) {
            if (part->object().is_active()) {
                EXPECT_FALSE(overlap(line, seen_by(interface, part->bounds())))
                    << "the line lies under the weapon bar, " << from;
            }
        }
        EXPECT_GE(line.y, -.01f) << from;
        EXPECT_LE(line.y + line.height, Screen::size().y) << from;
    }
}

// A companion beside the screen's side calls out while the hero runs from her and the view shakes: the line lies within
// the screen's sides in every frame, the first one included, as the camera that draws it sees it.
TEST_P(ShapedCompanionTest, ALineCalledOutBesideTheScreensSideStaysWithinItAsTheViewMoves) {
    const Vec3 start = player()->object().local_position();
    for (const float across : {.03f, .97f}) {
        ASSERT_TRUE(run_until([&] { return !is_calling(); }, 3.f));
        move_player(start);
        step();
        const Ray ray = Camera::main()->screen_ray({Screen::size().x * across, Screen::size().y * .5f});
        companion->object().set_position(ray.point_at(-ray.origin.y / ray.direction.y));
        ASSERT_TRUE(run_until([&] { return is_calling(); }, 4.f));
        const std::string side = across < .5f ? "left" : "right";
        runner()->shotCamVib(.3f, .5f, 6);
        for (int frame = 0; frame < 20 && is_calling(); ++frame) {
            const Rect line = drawn_flat(companion->cry_text_mesh, Camera::main());
            EXPECT_GE(line.x, -.01f) << "frame " << frame << " at the " << side;
            EXPECT_LE(line.x + line.width, Screen::size().x + .01f) << "frame " << frame << " at the " << side;
            // About four units a second, away from her.
            move_player(player()->object().local_position() + Vec3(across < .5f ? .07f : -.07f, 0.f, 0.f));
            step();
        }
    }
}

TEST_F(CompanionTest, TalksAgainOnlyAfterThePlayerHasSteppedAway) {
    move_player({3.6f, 0, 4});
    companion->finishTalk();
    run(.5f);
    EXPECT_EQ(companion->zi_act(), Act::IDLE);
    move_player({3, 0, 4});
    step(2);
    move_player({3.6f, 0, 4});
    step(2);
    EXPECT_EQ(companion->zi_act(), Act::TALKING);
}

TEST_F(CompanionTest, FollowsAndWaits) {
    companion->setAITarget(player());
    companion->setPursuit();
    companion->finishTalk();
    for (const Vec3& place : {Vec3(0, 0, 0), Vec3(-2, 0, 1)}) {
        move_player(place);
        run(8);
        EXPECT_EQ(companion->zi_act(), Act::PURSUIT_IDLE);
        EXPECT_LT(glm::distance(companion->object().position(), place), .5f);
    }
}

TEST_F(CompanionTest, FallsAndSinksAwayWhenItDies) {
    ASSERT_TRUE(companion->goDie(0, 1.f, 0));
    EXPECT_TRUE(run_until([&] { return companion->zi_act() == Act::GO_DIRTY; }, 3));
    EXPECT_TRUE(run_until([&] { return !companion; }, 12));
    run(.1f);  // the runner must cope with the gap in its list
}

}  // namespace
}  // namespace vorn
