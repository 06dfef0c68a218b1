/*
 * Walks dummies over open ground and around walls, and lets a crowd push itself apart. The walking
 * tests call moveRun themselves and record places, arrivals and obstacles in the fixture, while
 * the crowd test lets the arena's own frames do the work.
 */
#include "game/ai/ground.h"
#include "game/ai/movement/vf_move_ai.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

// The three records are never cleared between walks, so after several trips they cover the whole
// test.
class MovementTest : public CombatTest {
protected:
    /// Walks a dummy as its own frames would. False when it has not arrived after half a minute.
    bool walk(Vec3 from, Vec3 to) {
        const auto walker = add_dummy(from);
        VFMoveAI& mover = *walker->move_ai();
        mover.setFinalTarget(to, .1f);
        mover.setCallbackArriveFinalTarget(7, {walker, [this](int code) { arrivals.push_back(code); }});
        mover.setCallbackObstructed(0, {walker, [this](int, int id) { obstacles.push_back(id); }});
        for (int frame = 0; frame < 1800 && mover.is_moving(); ++frame) {
            mover.moveRun(.02f);
            // The walker is turned to its latest direction before the next moveRun, so every step
            // starts from an up-to-date facing.
            walker->object().set_forward(mover.getMovingNormalThisFrame());
            path.push_back(walker->object().position());
        }
        // Having stopped is not enough: a mover that gave up on the way would also no longer be
        // moving.
        return !mover.is_moving() && ground_distance(path.back(), to) <= .1f;
    }

    std::vector<int> arrivals;
    std::vector<int> obstacles;
    std::vector<Vec3> path;
};

TEST_F(MovementTest, AWalkerGoesStraightOverOpenGroundAndReportsOnce) {
    start_arena();
    ASSERT_TRUE(walk({-2.f, 0.f, 2.f}, {2.f, 0.f, 2.f}));
    // The trip is 4 long and ends .1 early, and moveRun covers .02 a call, which makes 195 steps.
    EXPECT_NEAR(path.size(), 3.9f / .02f, 3.f);
    EXPECT_EQ(arrivals, std::vector{7});
    EXPECT_TRUE(obstacles.empty());
}

TEST_F(MovementTest, AWalkerFollowsTheOutlineOfAWallFromEverySide) {
    start_arena(
        "children: {'events/buildings/crypt_${z}': {each: [{z: -1}, {z: 0}, {z: 1}], extends: crypt, position: [2, 0, "
        "$z]}}");
    // The three crypts form one wall along z. The trips cross it from both sides, run along its
    // length and pass it diagonally.
    const std::pair<Vec3, Vec3> trips[] = {{{0.f, 0.f, .2f}, {4.f, 0.f, 0.f}},
                                           {{4.f, 0.f, -.7f}, {0.f, 0.f, .4f}},
                                           {{2.1f, 0.f, 3.f}, {2.f, 0.f, -3.f}},
                                           {{.5f, 0.f, -2.5f}, {3.5f, 0.f, 2.f}}};
    for (const auto& [from, to] : trips) EXPECT_TRUE(walk(from, to)) << from.x << ", " << from.z;
    EXPECT_FALSE(obstacles.empty());
    // This box around the wall must stay free of every recorded place of the four trips, so
    // cutting a corner fails as well.
    for (const Vec3& place : path) ASSERT_FALSE(std::abs(place.x - 2.f) < .45f && std::abs(place.z) < 1.45f);
}

TEST_F(MovementTest, ACrowdThatStandsStillIsSpreadApartAndOneThatWalksIsLetGo) {
    start_arena();
    // Two dummies share the very same point, where no direction leads from one to the other, and
    // they must still separate.
    const std::array crowd{add_dummy({2.f, 0.f, 2.f}), add_dummy({2.f, 0.f, 2.f}), add_dummy({2.1f, 0.f, 2.f})};
    run(2.f);
    for (int index = 0; index < 3; ++index) {
        // The index wraps round, so the pairs are 0-1, 1-2 and 2-0.
        const float gap =
            ground_distance(crowd[index]->object().position(), crowd[(index + 1) % 3]->object().position());
        EXPECT_GT(gap, .25f);
        EXPECT_LT(gap, .8f);
    }

    // Standing still holds a spread-out area; one frame after a target is set it must be released.
    ASSERT_FALSE(crowd[0]->spread_out_area.expired());
    crowd[0]->move_ai()->setFinalTarget(Vec3(0.f), .1f);
    step();
    EXPECT_TRUE(crowd[0]->spread_out_area.expired());
}

}  // namespace
}  // namespace vorn
