/*
 * Fills scrolling lists with tagged objects, swipes and taps them, and checks where the entries
 * come to rest. Grids lay their cards out in rows and columns and stay within their limits, while
 * carousels bring one entry to the middle, enlarge it and report a tap on it. Layout and settling
 * happen as frames pass, so a step or run stands between most actions and the checks that depend
 * on them.
 */
#include "game/ui/scroll/grid_scroll_view.h"
#include "game/ui/scroll/scissor.h"
#include "game/ui/scroll/scroll_view.h"
#include "support/interface_test.h"

namespace vorn {
namespace {

class Scrolling : public InterfaceTest {
protected:
    // Tags are the card numbers, so a card can still be found after others are destroyed and the
    // indices have moved.
    static void fill(Ref<GridScroller> grid, int cards) {
        grid->resetAll();
        for (int card = 0; card < cards; ++card) grid->addToTail(std::to_string(card), Object::create());
    }
    // The finger moves in equal parts and reaches the end point in the last frame. Fewer frames
    // give a faster stroke over the same distance.
    static void swipe(Vec2 from, Vec2 to, int frames = 6) {
        press(from);
        for (int frame = 1; frame <= frames; ++frame) drag(glm::mix(from, to, float(frame) / frames));
        lift();
    }
};

TEST_F(Scrolling, AClippedGridFollowsTheFingerAndStopsAtItsLimits) {
    boot(R"({lens: {extends: scroll_camera}, list: {ScissorScrollSetting: {scroll_view_cam: lens},
             GridScrollView: {height_count: 2, grid_size: [2, 1], _collider_cam: lens}}})");
    const auto grid = part<GridScrollView>("list");
    const auto setting = part<ScissorScrollSetting>("list");
    setting->SetSissorScrollView();
    const float left = setting->GetLimitLeft_scroll_view(), right = setting->GetLimitRight_scroll_view();
    grid->ChageLimitWidth(left, right);
    fill(grid, 20);
    step();
    EXPECT_TRUE(grid->CheckNeedToScrollOrNot());
    // Two cards fill a column, so card 2 begins the second one, a grid width of 2 to the right of
    // the limit and half a row from the middle.
    EXPECT_TRUE(is_near(grid->getGo(2)->position(), {left + 2, -.5f, 0}));
    EXPECT_TRUE(
        is_near(Vec3(Vec2(setting->scroll_view_cam->world_to_screen({3, 1, 0})), 0), Vec3(pixel({3, 1}), 0), .1f))
        << "clipping must not move the picture";

    swipe({4, 3.5f}, {-4, 0});
    EXPECT_FALSE(grid->is_dragging()) << "it began outside the clip";
    step();
    swipe({0, 0}, {.1f, 0});
    EXPECT_FALSE(grid->is_dragging()) << "a tap";
    step();
    swipe({4, 0}, {-4, 0});
    // The drag state is still readable straight after the finger is lifted, so it is checked
    // before time goes on.
    EXPECT_TRUE(grid->is_dragging());
    run(1.f);
    EXPECT_NEAR(grid->getGo(19)->position().x, right, 1e-3f);

    // Refilling must also take back the scrolled distance: card 0 is at the left limit again.
    fill(grid, 20);
    step();
    EXPECT_NEAR(grid->getGo(0)->position().x, left, 1e-3f);
}

TEST_F(Scrolling, AShortVerticalListClosesGapsAndStaysInItsWindow) {
    boot("{list: {GridVerticalScrollView: {width_count: 3, grid_size: [2, 1.5], screen_limited_height: [-2, 2]}}}");
    const auto grid = part<GridVerticalScrollView>("list");
    fill(grid, 6);
    grid->destroyEtt(0);
    // With card 0 gone, "5" moves from index 5 to 4: second row, middle column, hence x 0 and y
    // -1.5. Had the gap stayed, x would be 2.
    EXPECT_TRUE(is_near(grid->getGoByTag("5")->position(), {0, -1.5f, 0}));
    EXPECT_FALSE(grid->CheckNeedToScrollOrNot());
    swipe({0, -3}, {0, 3});
    run(.5f);
    // Two rows fit into the window, so the stroke cannot carry the list past it; the first row
    // rests at the upper limit of 2.
    EXPECT_NEAR(grid->getGo(0)->position().y, 2.f, 1e-3f);
    grid->destroyAllChild();
    // A swipe over an emptied list has no card to take limits from and must simply pass.
    swipe({0, 3}, {0, -3});
}

TEST_F(Scrolling, ACarouselSnapsAndIsChosenInTheMiddleBand) {
    boot("{row: {ScrollView: {is_stop_to_object: true}}, column: {VerticalScrollView: {is_stop_to_object: true}}}");
    for (const auto& [name, stroke] : {std::pair("row", Vec2(-6, 0)), std::pair("column", Vec2(0, -3))}) {
        const auto view = part<SnapScroller>(name);
        std::string chosen;
        view->choice_ett_callback_func =
            SnapScroller::choiceEttCallback::unowned([&](const ScrollList::ETT& entry) { chosen += entry.tag; });
        for (const auto& [tag, half] : {std::pair("a", 1.f), {"b", 2.f}, {"c", 1.f}})
            view->addToTail(tag, half, Object::create());
        // Puts "b" in the middle, so that one stroke towards negative x or y can bring "c" there.
        view->setCurSelect(1);
        step();
        EXPECT_TRUE(is_near(view->getGo(1)->position(), {}));
        swipe({0, 0}, stroke, 2);
        run(40.f);
        EXPECT_TRUE(is_near(view->getGo(2)->position(), {})) << name;
        // The selected entry is shown at double size, and the one that gave up its place returns
        // to 1.
        EXPECT_TRUE(is_near(view->getGo(2)->local_scale(), Vec3(2.f)));
        EXPECT_TRUE(is_near(view->getGo(1)->local_scale(), Vec3(1.f)));
        // This tap lies above the middle band and must choose nothing. Tags are appended to
        // chosen, so a second report would show up as well.
        tap(pixel({0, 2}));
        step();
        tap(pixel({0, 0}));
        step();
        EXPECT_EQ(chosen, "c");
        view->destroyAllChild();
    }
}

TEST_F(Scrolling, ACarouselClosesTheGapOfADestroyedEntry) {
    boot("{row: {ScrollView: {is_stop_to_object: true}}}");
    const auto view = part<SnapScroller>("row");
    for (const char* tag : {"a", "b"}) view->addToTail(tag, 1.f, Object::create());
    step();
    // The object is destroyed directly, not through the view, which has to notice the loss by
    // itself, drop the entry and centre "b".
    destroy(view->getGo(0));
    run(.1f);
    ASSERT_EQ(view->ett_count(), 1);
    EXPECT_EQ(view->cur_selected_ett()->tag, "b");
    EXPECT_TRUE(is_near(view->getGo(0)->position(), {}));
}

}  // namespace
}  // namespace vorn
