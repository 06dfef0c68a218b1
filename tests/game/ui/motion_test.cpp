/*
 * Drives spring panels, panel groups and a warning flash through simulated time and checks
 * position, rotation, active state and the number of callbacks. Single panels are ordered directly
 * through startEnlargeNow and outNow, while a group passes openNow and closeNow on to its three
 * children one after another. The rule under test throughout is that a motion reports once when it
 * ends, even if another order overtakes it.
 */
#include "engine/render/renderer.h"
#include "game/ui/motion/panel_group.h"
#include "game/ui/motion/warning_screen.h"
#include "support/interface_test.h"

namespace vorn {
namespace {

class Panels : public InterfaceTest {
protected:
    static Ref<PanelGroup> make_group() {
        return make<PanelGroup>(
            R"({vibArrayUI: {}, children: {"p${index}": {each: 3, active: false, vibUI: {width: 3}}}})");
    }

    int openings = 0, closings = 0;
};

TEST_F(Panels, OneSpringsInWaitsAndSlidesBack) {
    const auto panel = make<vibUI>("{position: [1, 2, 3], vibUI: {width: 3}}");
    // A panel that has not been opened refuses to go out. The refused call must not report later
    // either, since closings is still expected to be 1 at the end.
    EXPECT_FALSE(panel->outNow(.25f, counting(closings)));
    panel->startEnlargeNow(.5f, 1, .025f, 1.f, counting(openings));
    run(1.4f);
    // The width of 3 is added to x, so 1 becomes 4. The panel is already in place here, but the
    // wait of one second still holds back its report.
    EXPECT_TRUE(is_near(panel->object().position(), {4, 2, 3}));
    EXPECT_EQ(openings, 0);
    run(.2f);
    EXPECT_EQ(openings, 1);
    panel->outNow(.25f, counting(closings));
    run(.3f);
    EXPECT_TRUE(is_near(panel->object().position(), {1, 2, 3}));
    EXPECT_FALSE(panel->object().is_active());
    EXPECT_EQ(closings, 1);
}

TEST_F(Panels, ATurningOneTakesTheShortWayBack) {
    const auto panel = make<rotUI>("{rotation: [0, 0, 350], rotUI: {rot_z: 20}}");
    panel->startEnlargeNow(.5f, 1, .025f, 0.f, nullptr);
    run(.6f);
    // 350 + 20 = 370, which wraps to 10.
    EXPECT_NEAR(panel->object().euler().z, 10.f, .1f);
    panel->outNow(.3f, nullptr);
    run(.1f);
    // An angle near 0 lies between 10 and 350 only on the short way; the long way would lead
    // through 180.
    EXPECT_NEAR(delta_angle(0.f, panel->object().euler().z), 0.f, .1f);
}

TEST_F(Panels, AGroupOpensInTurnAndClosesInReverse) {
    const auto group = make_group();
    group->openNow(counting(openings));
    run(1.2f);
    EXPECT_EQ(openings, 0);
    run(.2f);
    EXPECT_TRUE(group->IsOpened());
    group->closeNow(counting(closings));
    run(.8f);
    // The last child goes first, so child 0 is the one still showing.
    EXPECT_TRUE(group->object().child(0)->is_active());
    EXPECT_FALSE(group->object().child(1)->is_active());
    run(.2f);
    EXPECT_EQ(std::pair(openings, closings), std::pair(1, 1));
}

TEST_F(Panels, AGroupWithNothingToCloseReportsAllTheSame) {
    const auto group = make_group();
    group->closeNow(counting(closings));
    group->closeNow(counting(closings));
    group->openNow(counting(openings));
    group->closeNow(counting(closings));
    run(2.f);
    // The opening was overtaken before it ended and stays unreported, while all three closings
    // report, two of them with nothing open.
    EXPECT_EQ(std::pair(openings, closings), std::pair(0, 3));
}

TEST_F(Panels, AGroupReportsItsLastOrderWheneverItIsTurnedRound) {
    const auto group = make_group();
    for (int round = 0; round < 200; ++round) {
        const int turns = Rng::integer(1, 6);
        const bool ends_open = round % 2 == 0;
        // The count runs down to 1, which is odd, so the last order of this loop is the opposite
        // of the final one. With ends_open true, turn 1 closes and the order after the loop opens.
        for (int turn = turns; turn > 0; --turn) {
            (turn % 2 == 0) == ends_open ? group->openNow(nullptr) : group->closeNow(nullptr);
            step(Rng::integer(0, 3) * Rng::integer(0, 40));
        }
        int reports = 0;
        ends_open ? group->openNow(counting(reports)) : group->closeNow(counting(reports));
        run(3.f);
        ASSERT_EQ(reports, 1) << "round " << round;
        for (const auto panel : group->object().children())
            ASSERT_EQ(panel->is_active(), ends_open) << "round " << round;
    }
}

TEST_F(Panels, AFlashIsNotRestartedInItsFirstHalf) {
    const auto screen = make<WarningScreen>("{WarningScreen: {}, SpriteRenderer: {sprite: white}}");
    screen->Init();
    screen->Play(.1f);
    step();
    screen->Play(.1f);
    EXPECT_NEAR(screen->object().get<Renderer>()->shared_material()->color.a, .13f, .01f);
    run(.1f);
    EXPECT_FALSE(screen->object().is_active());
}

}  // namespace
}  // namespace vorn
