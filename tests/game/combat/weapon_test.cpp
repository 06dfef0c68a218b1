/*
 * Tests a weapon's timing and the spread of its shots without an arena. Time passes only through
 * run, so each wait is exact.
 */
#include "game/combat/weapons/just_shot_info.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

using WeaponTest = EngineTest;

TEST_F(WeaponTest, ARoundIsFiredAtItsIntervalAndThenReloaded) {
    const auto weapon = make<Weapon>("JustShotInfo: {FIRE_COUNT_PER_ROUND: 2, ROUND_RUN_TICK: 1, NEXT_ROUND_TICK: 2}");
    std::vector<float> reloads;
    int finished = 0;
    weapon->callback_reload_now = {weapon, [&](Ref<Weapon>, float seconds) { reloads.push_back(seconds); }};
    weapon->callback_reload_finished = {weapon, [&] { ++finished; }};
    weapon->init();
    weapon->reset();

    ASSERT_TRUE(weapon->shotNow());
    // Two shots in a round of one second make an interval of 0.5, so half of it is not enough for
    // the next shot.
    weapon->run(.25f);
    EXPECT_FALSE(weapon->shotNow());
    EXPECT_EQ(weapon->remain_count(), 1);
    weapon->run(.25f);
    ASSERT_TRUE(weapon->shotNow());
    EXPECT_TRUE(reloads.empty());

    weapon->run(5.f);  // what is left over does not count toward the reload
    EXPECT_EQ(reloads, std::vector{2.f});
    EXPECT_FALSE(weapon->is_enable_reload());
    // The reload takes 2 seconds from its announcement: 1.5 is too short, and 0.5 more completes
    // it.
    weapon->run(1.5f);
    EXPECT_FALSE(weapon->shotNow());
    weapon->run(.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(weapon->is_bullet_full() && weapon->is_ready_shot_now());
}

TEST_F(WeaponTest, AFanIsCentredOnTheAim) {
    // 270 degrees over 3 shots puts them 90 apart, at left, straight ahead and right.
    const auto weapon = make<JustShotInfo>("JustShotInfo: {num_in_one_bullet: 3, angle: 270}");
    EXPECT_TRUE(is_near(weapon->GetForwardByAngle(axis::forward, 0), axis::left));
    // An aim of length 2 must still give a direction of length 1.
    EXPECT_TRUE(is_near(weapon->GetForwardByAngle(axis::forward * 2.f, 1), axis::forward));
    EXPECT_TRUE(is_near(weapon->GetForwardByAngle(axis::forward, 2), axis::right));
}

}  // namespace
}  // namespace vorn
