#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/characters/walking/fantasy_npc_ai.h"
#include "game/effects/labels/damage_effect.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/util/etc_util.h"
#include "game/screens/hud/qop_stage_r.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/ui/root/just_btn.h"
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
  events/shout: {ADVentTalk: {_sub_type: 1, talk_lines_tag: WREN_DAWN_HINT, remain_tick: 3, execute_run_tick: 1}}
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

/// Where the line lies on the screen, in pixels from the lower left, by the corners of its ink and outline as the
/// camera that draws it sees them.
Rect drawn_line(Ref<TextMesh> line) {
    const Bounds box = line->ink_bounds().value();
    Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 sign(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, 0.f);
        const Vec2 at(
            Camera::main()->world_to_screen(line->object().point_to_world(box.center + box.extents() * sign)));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The ground under a point of the screen.
Vec3 ground_under(Vec2 place) {
    const Ray ray = Camera::main()->screen_ray(place);
    return ray.point_at(-ray.origin.y / ray.direction.y);
}

Vec2 middle(const Rect& rect) { return {rect.x + rect.width / 2.f, rect.y + rect.height / 2.f}; }

// The companion calls out, on a tall window, a 4:3 one, a wide one and a wider one, from wherever she may stand within
// earshot: from the screen's foot and from below it, nearer the camera, as the hero runs from her; from where her line
// would lie across the hero or under the timer or the pause button. Her line, "Dry bones burn well!", is drawn at the
// size that it has beside the hero, whole within the screen with the tail of its "y" and its outline, and clear of the
// hero, the sticks, the weapon bar and the top panel.
class ShapedCompanionTest : public OnScreenShape<CompanionTest> {
protected:
    void SetUp() override {
        OnScreenShape::SetUp();
        companion->_cry_check_act_r = 40.f;  // she is heard from anywhere on the screen, the tall one's top too
    }
};

INSTANTIATE_TEST_SUITE_P(, ShapedCompanionTest,
                         testing::Values(ScreenShape(720, 1480), ScreenShape(1024, 768), ScreenShape(1280, 720),
                                         ScreenShape(2400, 1080)),
                         shape_name);

TEST_P(ShapedCompanionTest, ALineCalledOutStandsWholeAndClearAtItsOwnSizeWhereverSheCallsFrom) {
    const Ref<Qop_StageView> display = runner()->stage_view();
    const Ref<Camera> interface = EtcUtil::GetEnableCamera(display->left_pad->object().layer());
    const auto seen = [&](Ref<Object> part) { return seen_by(interface, part->get_in_children<Renderer>()->bounds()); };
    const auto call_from = [&](Vec3 ground) {
        EXPECT_TRUE(run_until([&] { return !is_calling(); }, 3.f));
        companion->object().set_position(ground);
        EXPECT_TRUE(run_until([&] { return is_calling(); }, 4.f));
        step(2);
        return drawn_line(companion->cry_text_mesh);
    };
    const Vec3 hero = player()->object().position();
    const float size = call_from(hero + Vec3(.8f, 0.f, 0.f)).height;
    // How far above her feet her line stands, on the screen.
    const Vec2 lift = middle(drawn_line(companion->cry_text_mesh)) -
                      Vec2(Camera::main()->world_to_screen(companion->object().position()));

    const Vec2 screen = Screen::size();
    std::vector<std::pair<std::string, Vec2>> places = {
        {"below the foot", {screen.x * .5f, -screen.y * .03f}},
        {"below the foot at the left", {screen.x * .25f, -screen.y * .08f}},
        {"at the foot at the right", {screen.x * .75f, screen.y * .01f}},
        {"under the hero", Vec2(Camera::main()->world_to_screen(hero)) - lift},
        {"under the timer", middle(seen(&display->top_ui->tm_mission_time->object())) - lift},
        {"under the pause button", middle(seen(&display->top_ui->pause_btn->object())) - lift},
    };
    for (const Ref<VornNewPad> stick : {display->left_pad, display->right_pad}) {
        // A little below the middle of the ring, where the line over the companion's head falls within the ring.
        const Rect ring = seen(stick->base_img);
        places.emplace_back(stick->object().name(), Vec2(ring.x + ring.width / 2.f, ring.y + ring.height * .2f));
    }
    std::vector<Ref<Renderer>> display_parts;
    for (const Ref<Object> panel :
         {Ref<Object>(&display->top_ui->object()), Ref<Object>(&display->ui_stage_right->object()),
          display->left_pad->base_img, display->right_pad->base_img}) {
        for (const Ref<Renderer> part : panel->get_all_in_children<Renderer>()) {
            if (part->object().is_active()) display_parts.push_back(part);
        }
    }
    for (const auto& [where, place] : places) {
        const Rect line = call_from(ground_under(place));
        const std::string from = "called from " + where;
        expect_within_screen(line, from);
        EXPECT_NEAR(line.height, size, size * .02f) << "the line's size, " << from;
        std::optional<Bounds> body;
        for (const Ref<MeshRenderer> piece : player()->object().get_all_in_children<MeshRenderer>())
            body = body ? body->merged(piece->bounds()) : piece->bounds();
        EXPECT_FALSE(overlap(line, seen_by(Camera::main(), body.value()))) << "the line lies across the hero, " << from;
        for (const Ref<Renderer> part : display_parts) {
            EXPECT_FALSE(overlap(line, seen_by(interface, part->bounds())))
                << "the line lies under " << part->object().path() << ", " << from;
        }
    }
}

// Numbers and "Miss" shown where her line stands give way to it.
TEST_P(ShapedCompanionTest, NumbersShownOverALineCalledOutGiveWayToIt) {
    const Ref<Qop_StageView> display = runner()->stage_view();
    companion->object().set_position(ground_under(Screen::size() * Vec2(.5f, -.03f)));
    ASSERT_TRUE(run_until([&] { return is_calling(); }, 6.f));
    step(2);
    const Rect line = drawn_line(companion->cry_text_mesh);
    for (const float across : {.1f, .5f, .9f}) {
        const Vec3 under = Camera::main()->screen_ray({line.x + line.width * across, line.y}).point_at(12.f);
        display->ShowDamageEffect(under, 1600, across == .5f);
        display->ShowMissEffect(under, "Miss", true);
    }
    for (int frame = 0; frame < 20 && is_calling(); ++frame) {
        step();
        const Rect now = drawn_line(companion->cry_text_mesh);
        for (const Ref<DamageEffect> label : display->object().get_all_in_children<DamageEffect>()) {
            Bounds box = label->object().get_in_children<Renderer>()->bounds();
            for (const Ref<Renderer> part : label->object().get_all_in_children<Renderer>())
                box = box.merged(part->bounds());
            EXPECT_FALSE(overlap(now, seen_by(EtcUtil::GetEnableCamera(label->object().layer()), box)))
                << "a number lies over the line at frame " << frame;
        }
    }
}

// A companion beside the screen's side calls out while the hero runs from her and the view shakes: the line lies within
// the screen's sides in every frame, the first one included, as the camera that draws it sees it.
TEST_P(ShapedCompanionTest, ALineCalledOutBesideTheScreensSideStaysWithinItAsTheViewMoves) {
    const Vec3 start = player()->object().local_position();
    for (const float across : {.03f, .97f}) {
        move_player(start);
        step();
        ASSERT_TRUE(run_until([&] { return !is_calling(); }, 3.f));
        const Ray ray = Camera::main()->screen_ray({Screen::size().x * across, Screen::size().y * .5f});
        companion->object().set_position(ray.point_at(-ray.origin.y / ray.direction.y));
        ASSERT_TRUE(run_until([&] { return is_calling(); }, 4.f));
        const std::string side = across < .5f ? "left" : "right";
        runner()->shotCamVib(.3f, .5f, 6);
        for (int frame = 0; frame < 20 && is_calling(); ++frame) {
            const Rect line = drawn_line(companion->cry_text_mesh);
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
