/*
 * Simulates fingers and keys and checks what the touch input, the two sticks, the camera walker,
 * the stroke judge and the message ring report frame by frame. The stick tests set their input
 * first, then call run_sticks(), which steps the engine and runs both sticks by hand, and read
 * states and picture positions after that. ShapedSticks repeats this set-up on other screen shapes
 * and measures the pictures in pixels. The remaining tests use the plain interface fixture, or
 * objects built on the spot.
 */
#include "game/foundation/input/camera_walker.h"

#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/input/finger_moving.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/objects/w_go_ex.h"
#include "game/foundation/util/etc_util.h"
#include "game/ui/widgets/w_anchor.h"
#include "support/interface_test.h"
#include "support/screen_shape.h"

namespace vorn {
namespace {

using enum WInput::INPUT_ST;
using Stick = NewJoyPad::ST;

// TEST_F names its suite after the fixture class, so this empty class groups the tests that need
// nothing beyond InterfaceTest.
class Touches : public InterfaceTest {};

// While one finger lifts and another rests, the frame of the release still belongs to the lifted
// finger, state and position alike. The first position passes to the other finger one step later.
TEST_F(Touches, AReleaseShowsInOneFrameAndACancelInNone) {
    boot();
    const Ref<WInput> input = WInput::instance();
    press({0, 0});
    drag({1, 0});
    // The finger's own slot tells DRAG, while first_state() reports the same moving finger as
    // PUSHED.
    EXPECT_EQ(input->input()[0].state, DRAG);
    EXPECT_EQ(input->first_state(), PUSHED);
    press({2, 2}, 1);
    lift(0);
    EXPECT_EQ(input->first_state(), POPED);
    EXPECT_EQ(input->first_cur_pos(), pixel({1, 0}));
    step();
    EXPECT_EQ(input->first_cur_pos(), pixel({2, 2}));

    // Three frames are watched rather than one, so that a release reported late would be caught as
    // well.
    Input::release_all();
    for (int frame = 0; frame < 3; ++frame) {
        step();
        EXPECT_FALSE(input->is_poped());
    }
    EXPECT_TRUE(input->is_idle());
}

class Sticks : public InterfaceTest {
protected:
    // The sticks exist once boot() has built the scene, so they are looked up after it. The tab of
    // 3 is the value that ShapedSticks::tab() rescales for its screens.
    void SetUp() override {
        InterfaceTest::SetUp();
        boot("{left: {extends: stick_left}, right: {extends: stick_right}}");
        left = part<VornNewPad>("left");
        right = part<VornNewPad>("right");
        left->ChangeTab(3.f, 3.f);
        right->ChangeTab(3.f, 3.f);
    }
    // The step comes first, so that the sticks read the input of the current frame. Both must be
    // run in the same frame: a stick that is stepped without being run lets go of its finger.
    void run_sticks(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            right->run();
            left->run();
        }
    }
    // The offset is in world units from the stick's object, not from its ring picture. The result
    // therefore stays put when the ring's centre jumps toward a finger.
    static Vec2 near(Ref<VornNewPad> stick, Vec2 offset = {}) {
        return pixel(Vec2(stick->object().position()) + offset);
    }

    Ref<VornNewPad> left, right;
};

// Finger 0 is pulled four units up, and the direction is held to radius_from_center_pivot. Finger
// 1 moves by .2, so the knob follows it exactly, but the push stays below the least valid one.
TEST_F(Sticks, BothFollowTheirOwnFinger) {
    Input::finger_down(0, near(left));
    Input::finger_down(1, near(right));
    run_sticks();
    EXPECT_EQ(left->act_state(), Stick::PUSH);
    Input::finger_move(0, near(left, {0, 4}));
    Input::finger_move(1, near(right, {-.2f, 0}));
    run_sticks();
    EXPECT_TRUE(is_near(Vec3(left->dir(), 0), axis::up * left->radius_from_center_pivot));
    EXPECT_TRUE(is_near(right->point_img->local_position(), {-.2f, 0, 0}));
    EXPECT_FALSE(right->is_valid_min());

    // The two ways of letting go differ. A lifted finger gives one run of POP and then NONE,
    // whereas a finger that crosses to the other half gives NONE at once, with no POP.
    Input::finger_up(1);
    Input::finger_move(0, pixel({1, 0}));
    run_sticks();
    EXPECT_EQ(right->act_state(), Stick::POP);
    EXPECT_EQ(left->act_state(), Stick::NONE) << "the finger left its half";
    run_sticks();
    EXPECT_EQ(right->act_state(), Stick::NONE);
}

// Finger 1 lands right on the right stick, so nothing but the exclusion can keep that stick at
// NONE. The left stick's finger lands one unit to the side, and the ring's centre is expected
// exactly fixed_pivot_radius along that way.
TEST_F(Sticks, TheCentreJumpsOnlySoFarAndNotToAButtonsFinger) {
    right->ExcludeThisInput(1);
    Input::finger_down(0, near(left, {1.f, 0}));
    Input::finger_down(1, near(right));
    run_sticks();
    EXPECT_TRUE(is_near(left->base_img->local_position(), axis::right * left->fixed_pivot_radius));
    EXPECT_EQ(right->act_state(), Stick::NONE);
}

// Finger 1 rests within reach of the stick when its owner, finger 0, lifts. The stick must still
// report the POP, and must not take up the resting finger in the run after it.
TEST_F(Sticks, AReleaseLastsOneFrameBesideARestingFinger) {
    Input::finger_down(0, near(right));
    run_sticks();
    Input::finger_down(1, near(right, {.2f, 0}));
    run_sticks();
    Input::finger_up(0);
    run_sticks();
    EXPECT_EQ(right->act_state(), Stick::POP);
    run_sticks();
    EXPECT_EQ(right->act_state(), Stick::NONE);
}

// The left stick is pushed by a key and the right one by a finger, so the loops check both ways of
// input against the same limits.
TEST_F(Sticks, TheKnobStaysInItsRingAndLetsGoWhenTheSticksAreNotRun) {
    Input::set_key(Key::d, true);
    Input::finger_down(1, near(right));
    run_sticks();
    Input::finger_move(1, near(right, {0, 4}));
    run_sticks(2);
    for (const Ref<VornNewPad> stick : {left, right}) {
        // Half the ring's width is its radius. The knob is measured from the ring's centre, which
        // may itself have jumped, and must lie beyond nine tenths of the radius but not outside
        // it.
        const float ring = stick->base_img->get<SpriteRenderer>()->size.x / 2.f;
        const Vec3 knob = stick->point_img->local_position() - stick->base_img->local_position();
        EXPECT_GT(glm::length(Vec2(knob)), ring * .9f) << stick->object().name();
        EXPECT_LE(glm::length(Vec2(knob)), ring) << stick->object().name();
    }

    // As under a pop, which takes the frame from the page that runs them.
    step(2);
    // The key and the finger are still held here, so the sticks let go because they were not run.
    // Depth is left out of the comparison, which takes x and y alone.
    for (const Ref<VornNewPad> stick : {left, right}) {
        EXPECT_EQ(stick->act_state(), Stick::NONE) << stick->object().name();
        EXPECT_EQ(stick->point_img->local_position().x, stick->base_img->local_position().x);
        EXPECT_EQ(stick->point_img->local_position().y, stick->base_img->local_position().y);
    }
    Input::set_key(Key::d, false);
}

// On a window narrower than the one the sticks were laid out for, each stands where the head-up display puts it unless
// its ring would be cut there, and no picture of it leaves the screen.
class ShapedSticks : public OnScreenShape<Sticks> {
protected:
    // The tabs given by the base set-up are replaced here, since tab() depends on the shape of the
    // screen that is now in place.
    void SetUp() override {
        OnScreenShape::SetUp();
        // As the head-up display sets them on this screen.
        left->ChangeTab(tab(), tab());
        right->ChangeTab(tab(), tab());
    }
    static float tab() { return EtcUtil::getNewScale_UI(QvDef::STANDARD_Ratio_w, QvDef::STANDARD_Ratio_h, 3.f); }
    /// Where a stick's picture is drawn, in pixels from the lower left.
    static Rect drawn(Ref<Object> image) {
        // Two opposite corners are enough, because the sprite's box is flat and upright to the
        // interface's camera.
        const Bounds box = image->get<SpriteRenderer>()->bounds();
        const Vec2 low = pixel(Vec2(box.min())), high = pixel(Vec2(box.max()));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    static void expect_on_screen(Ref<Object> image, std::string_view what) {
        expect_within_screen(drawn(image), std::string(what) + " of " + image->parent()->name());
    }
};

// The empty first argument leaves the suite without a prefix. Each test of ShapedSticks runs once
// for either shape, and shape_name supplies the ending of its name.
INSTANTIATE_TEST_SUITE_P(, ShapedSticks, testing::Values(ScreenShape(720, 1480), ScreenShape(1024, 768)), shape_name);

TEST_P(ShapedSticks, EachStandsWhereTheDisplayPutsItUnlessItsRingWouldBeCut) {
    for (const Ref<VornNewPad> stick : {left, right}) {
        const float ring = stick->base_img->get<SpriteRenderer>()->bounds().size.x / 2.f;
        // The larger of the two distances wins. With a wanted distance of 1.2 and a ring radius of
        // 1.5, the anchor would stand 1.5 from the edge, and the ring would just touch it.
        const float wanted = tab() * stick->tab_scale;
        const float side = stick->anchor->left ? stick->anchor->left_dist : stick->anchor->right_dist;
        EXPECT_NEAR(side, std::max(wanted, ring), 1e-4f) << stick->object().name();
        EXPECT_NEAR(stick->anchor->bottom_dist, std::max(wanted, ring), 1e-4f) << stick->object().name();
        expect_on_screen(stick->base_img, "the resting ring");
        // Two rings that each take at most half of the width can stand side by side without
        // overlapping.
        EXPECT_LE(drawn(stick->base_img).width, Screen::size().x / 2.f) << "the rings share the width";
    }
}

TEST_P(ShapedSticks, TheKnobReachesItsRingsEdge) {
    Input::finger_down(1, near(right));
    run_sticks();
    Input::finger_move(1, near(right, {0, 4}));
    run_sticks();
    const Vec3 knob = right->point_img->local_position() - right->base_img->local_position();
    const float ring = right->base_img->get<SpriteRenderer>()->bounds().size.x / 2.f;
    EXPECT_NEAR(glm::length(Vec2(knob)), ring * .957f, ring * .05f);
}

// Pushed by the keys as far as they go, down or toward the nearer side edge, or held by a thumb at the screen's corner,
// to which the centre jumps, no picture of a stick leaves the screen, and each still points where it is pushed.
TEST_P(ShapedSticks, NoPictureLeavesTheScreenWhereverItIsPushed) {
    // The first pair pushes both sticks down. The second pushes the left one left and the right
    // one right, so each goes toward its own side edge.
    for (const auto& [left_key, right_key] : {std::pair(Key::s, Key::down), std::pair(Key::a, Key::right)}) {
        Input::set_key(left_key, true);
        Input::set_key(right_key, true);
        run_sticks(3);
        for (const Ref<VornNewPad> stick : {left, right}) {
            // A stick that was never pushed would pass the checks below without proving anything,
            // hence the assertion first.
            ASSERT_GT(glm::length(stick->dir()), 0.f) << stick->object().name();
            expect_on_screen(stick->point_img, "the pushed knob");
            expect_on_screen(stick->base_img, "the ring");
        }
        EXPECT_TRUE(is_near(Vec3(normalized(left->dir()), 0), left_key == Key::s ? axis::down : axis::left));
        // Both keys are let go and the sticks run before the next pair. Otherwise down and left
        // would add up to a diagonal.
        Input::set_key(left_key, false);
        Input::set_key(right_key, false);
        run_sticks(3);
    }

    // The vector (-.7, -.7) is about .99 long, so the thumb comes down just inside the radius. The
    // move to 1.2 times that, about 1.19, takes it past the radius.
    const Vec2 toward_corner = Vec2(-.7f, -.7f) * left->radius_from_center_pivot;
    Input::finger_down(0, near(left, toward_corner));
    run_sticks();
    Input::finger_move(0, near(left, toward_corner * 1.2f));
    run_sticks();
    ASSERT_NE(left->act_state(), Stick::NONE);
    EXPECT_GT(glm::length(Vec2(left->base_img->local_position())), 0.f) << "the centre jumps toward the thumb";
    expect_on_screen(left->base_img, "the ring under a thumb at the corner");
    expect_on_screen(left->point_img, "the knob under a thumb at the corner");
    Input::finger_up(0);
    // The first run after the lift is the POP and the second is the rest, in which the knob is
    // back on the ring's centre.
    run_sticks(2);
    EXPECT_EQ(Vec2(left->point_img->local_position()), Vec2(left->base_img->local_position()));
}

// Letters drive the left stick and arrows the right one, so both can be pushed in different
// directions at once.
TEST_F(Sticks, KeysPressThem) {
    Input::set_key(Key::w, true);
    Input::set_key(Key::left, true);
    run_sticks(3);
    EXPECT_TRUE(is_near(Vec3(normalized(left->dir()), 0), axis::up));
    EXPECT_TRUE(is_near(Vec3(normalized(right->dir()), 0), axis::left));
    EXPECT_TRUE(right->is_valid_min());
}

// The camera looks straight down and moves against the finger. A drag from (0, 0) to (2, 1) shifts
// it by -2 in x and -1 in z, while its height stays 10. Two drags are made, so that the shift has
// to add up over frames.
TEST_F(Touches, AWalkerKeepsTheFloorUnderTheFinger) {
    boot();
    const auto walker = make<CameraWalker>(R"(
        children:
          floor: {BoxCollider: {size: [100, 0, 100]}}
          walker: {CameraWalker: {stage_cam: camera}}
          camera: {position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographic_size: 4}}
    )");
    walker->SetFist(Scene::find_object("floor"));
    press({0, 0});
    walker->Run();
    for (const float x : {1.f, 2.f}) {
        drag({x, 1});
        walker->Run();
    }
    EXPECT_TRUE(is_near(walker->stage_cam->object().position(), {-2, 10, -1}));
    lift();
    walker->Run();
    EXPECT_TRUE(walker->is_dragging()) << "this release is no tap";
    walker->ScaleUp(3.f);
    EXPECT_FALSE(walker->IsEnableToScaleUp());
    walker->ToHome();
    EXPECT_TRUE(walker->IsCenter());
}

// Five units along y count for nothing, so the touch still passes as a selection. Three units to
// the left make it a stroke and end the selection. After Set() changes the flags, the same point
// gives None.
TEST_F(Touches, AStrokeIsJudgedOnOneAxis) {
    FingerMoving stroke(true, true, false, false);
    stroke.Start({}, true);
    EXPECT_EQ(stroke.Get({0, 5, 0}), FingerMoving::State::NotMoving);
    EXPECT_TRUE(stroke.bSelect());
    EXPECT_EQ(stroke.Get({-3, 5, 0}), FingerMoving::State::Left);
    EXPECT_FALSE(stroke.bSelect());
    stroke.Set(true, false, true, false);
    EXPECT_EQ(stroke.Get({-3, 5, 0}), FingerMoving::State::None);
}

// The node has room for one action, which the release takes, so a press tells the root nothing.
// The lift puts a 7 into the root's ring of two, 8 fills it and 9 is refused. Picking the 7 frees
// a slot for 10, and the order of arrival is kept.
TEST_F(Touches, ANodeTellsItsRootOfAReleaseUntilTheRingIsFull) {
    boot("{root: {WGo: {}}, node: {WGoEx: {msg_root: pages/root}, BoxCollider: {size: [2, 2, 0]}}}");
    const auto node = part<WGoEx>("node");
    node->msg_root->makeMsgStack(2);
    node->setCollider();
    node->makeActMsg(1);
    EXPECT_TRUE(node->insertActMsg(POPED, 7));
    EXPECT_FALSE(node->insertActMsg(PUSHED, 8));
    press({0, 0});
    EXPECT_FALSE(node->checkBoxCollider());
    lift();
    EXPECT_TRUE(node->checkBoxCollider());

    EXPECT_TRUE(node->msg_root->insertMsg(8, 0));
    EXPECT_FALSE(node->msg_root->insertMsg(9, 0));
    EXPECT_EQ(node->msg_root->pickMsg()->type, 7);
    EXPECT_TRUE(node->msg_root->insertMsg(10, 0));
    EXPECT_EQ(node->msg_root->pickMsg()->type, 8);
    EXPECT_EQ(node->msg_root->pickMsg()->type, 10);
    EXPECT_FALSE(node->msg_root->pickMsg());
}

TEST_F(Touches, ARingMadeAgainStartsEmptyAndANodeWithoutAMessageGetsABlankOne) {
    WMsgStack ring;
    ring.setMsgStack(4);
    for (const int type : {1, 2, 3}) ring.insertMsg(WMsg::make(type, 0));
    ring.pickMsg();
    ring.pickMsg();
    // The oldest message left sat in the third slot, which a ring of two does not have.
    ring.setMsgStack(2);
    // Making the ring again drops the 3 that was still waiting, and the ring works from its first
    // slot as a new one would.
    EXPECT_FALSE(ring.pickMsg());
    EXPECT_TRUE(ring.insertMsg(WMsg::make(5, 0)));
    EXPECT_EQ(ring.pickMsg()->type, 5);

    const auto node = make<WGo>("{WGo: {}}");
    // Without a current message, the node hands out numbers that can still be read, starting with
    // 0, and logs the case.
    EXPECT_EQ(node->cur_msg_itg()[0], 0);
    EXPECT_TRUE(logged("the node has no current message"));
}

}  // namespace
}  // namespace vorn
