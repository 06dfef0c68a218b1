/*
 * Feeds raw key, mouse and finger events to Input and reads back the touches that the following
 * frames show. Several events can arrive between two frames, so the tests step frame by frame and
 * look at the order of phases. The last test adds cameras, sticks and a button to see where keys
 * and the mouse place their touches on the screen.
 */
#include "engine/input/input.h"

#include "engine/loop.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Phase = Touch::Phase;

class Touches : public EngineTest {
protected:
    // Gathers the phases of all touches into one flat list. A frame without a touch adds nothing,
    // so four frames may give only two phases.
    static std::vector<Phase> phases_over(int frames) {
        std::vector<Phase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
        }
        return phases;
    }
};

TEST_F(Touches, AClickWithinOneFrameBeginsAndEndsInFramesOfItsOwn) {
    // Press and release both come before the next frame. The release has to wait a frame, or the
    // click would never be seen.
    Input::set_key(Key::mouse_left, true);
    Input::set_key(Key::mouse_left, false);
    EXPECT_EQ(phases_over(4), (std::vector{Phase::began, Phase::ended}));

    Input::finger_down(0, {1, 1});
    Input::finger_move(0, {2, 2});
    // Two moves within one frame show as a single moved phase.
    Input::finger_move(0, {3, 3});
    Input::finger_up(0);
    EXPECT_EQ(phases_over(4), (std::vector{Phase::began, Phase::moved, Phase::ended}));
}

TEST_F(Touches, LosingFocusLiftsEveryFinger) {
    Input::finger_down(0, {1, 1});
    Input::set_key(Key::mouse_left, true);
    // Lets both touches get past their began phase, so that only the cancellations are collected
    // below.
    step(2);
    set_focus(false);
    EXPECT_EQ(phases_over(3), (std::vector{Phase::cancelled, Phase::cancelled}));
}

TEST_F(Touches, KeysAndMousePressTheSticksButAButtonKeepsTheMouse) {
    const auto root = make(R"(
children:
  eye: {position: [0, 5, -5], rotation: [45, 0, 0], Camera: {layers: [Default]}}
  hero: {tag: Player}
  ui:
    layer: UI
    children:
      camera: {position: [0, 0, -10], Camera: {orthographic: true, layers: [UI], order: 1}}
      left: {position: [-6, -3, 0], KeyStick: {}}
      right: {position: [6, -3, 0], KeyStick: {keys: arrows, mouse_origin_tag: Player}}
      button: {position: [0, 4, 0], BoxCollider: {}})");
    const auto at = [&](const char* name) { return screen_position(root->find_descendant(name)); };
    Input::set_key(Key::w, true);
    // Far to the left of the hero and only 20 pixels above it, the mouse pushes the right stick
    // almost straight left. The tolerance of 5 allows for the slight rise.
    Input::set_mouse_position({100.f, at("hero").y + 20.f});
    Input::set_key(Key::mouse_left, true);
    step(2);
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_TRUE(is_near({Input::touches()[0].position - at("left"), 0}, {0, 72, 0}, .1f));
    EXPECT_TRUE(is_near({Input::touches()[1].position - at("right"), 0}, {-72, 0, 0}, 5.f));

    Input::release_all();
    step(2);
    Input::set_mouse_position(at("button"));
    Input::set_key(Key::mouse_left, true);
    step();
    ASSERT_EQ(Input::touches().size(), 1u);
    // The touch lies exactly under the mouse, not 72 pixels from a stick's centre, so the button
    // has received it.
    EXPECT_EQ(Input::touches()[0].position, at("button"));
}

}  // namespace
}  // namespace engine
