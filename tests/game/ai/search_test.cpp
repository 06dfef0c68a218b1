/*
 * Checks how the registry counts opponents and picks targets for aiming and automatic fire.
 * Dummies are placed at chosen distances and angles, and the expected target shows where a limit
 * lies. The order in which they are added matters, because several searches stop before they have
 * seen everyone.
 */
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/gun_bd.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

using SearchTest = CombatTest;
// The searches are made for this side, to which the dummies are opponents.
constexpr auto friendly = GunGo::HOSTILE::FRIEND;

/// Two units from the origin, at that cosine to +z.
Vec3 at_cosine(float cosine) { return Vec3(std::sqrt(1.f - cosine * cosine), 0.f, cosine) * 2.f; }

// The callback is in place before the dummies are added, yet it hears nothing of them. It hears 1
// on the removal, nothing on the failed second removal, and 2 on the insertion that asks for a
// report.
TEST_F(SearchTest, TheOpponentCountIsReportedOnRemovalAndOnRequest) {
    start_arena();
    std::vector<int> heard;
    registry()->callback_changed_chOpponent_RemainNum = {registry(), [&](int count) { heard.push_back(count); }};
    const auto first = add_dummy({1.f, 0.f, 0.f});
    add_dummy({2.f, 0.f, 0.f});
    EXPECT_TRUE(registry()->pickAi(first->uid()));
    EXPECT_FALSE(registry()->pickAi(first->uid()));
    registry()->insertAi(first, true);
    EXPECT_EQ(heard, (std::vector{1, 2}));

    // Setting an id ahead of the counter moves the counter along, so the next id cannot collide
    // with it.
    first->setUID(GunCh::getNewUID() + 1);
    EXPECT_EQ(registry()->getAiUID(), first->uid() + 1);
}

// At cosine .89 a unit is too far to the side. Between .93 and .95 the better aimed one wins, but
// .97 is good enough to end the search, so the later .99 is never preferred.
TEST_F(SearchTest, TheFrontSearchTakesTheBestAimedUnlessOneIsGoodEnough) {
    start_arena();
    const auto search = [] { return registry()->searchMyFrontGunCh(friendly, {}, axis::forward, 3.f, nullptr); };
    add_dummy(at_cosine(.89f));
    EXPECT_FALSE(search().target);
    add_dummy(at_cosine(.93f));
    const auto better = add_dummy(at_cosine(.95f));
    EXPECT_EQ(search().target, better);
    const auto good_enough = add_dummy(at_cosine(.97f));
    add_dummy(at_cosine(.99f));
    auto found = search();
    EXPECT_EQ(found.target, good_enough);

    // A target already held keeps some slack beyond the range of 3: it is kept at 3.1 and lost at
    // 3.3. The check also refreshes result_dir.
    good_enough->object().set_position({0.f, 0.f, 3.1f});
    EXPECT_TRUE(registry()->IsMyFront(found, {}, axis::forward, 3.f));
    EXPECT_TRUE(is_near(found.result_dir, axis::forward));
    good_enough->object().set_position({0.f, 0.f, 3.3f});
    EXPECT_FALSE(registry()->IsMyFront(found, {}, axis::forward, 3.f));
}

// Eleven units behind the searcher use up the front search before it reaches the twelfth, which
// stands ahead; leaving out behind[0] frees one place. The plain search takes the nearest of its
// first four, at z = -2.4. From that very point it settles for behind[1], .4 away, although the
// next two are nearer.
TEST_F(SearchTest, SearchesStopAfterTheirFirstCandidates) {
    start_arena();
    std::vector<Ref<Enemy>> behind;
    for (int index = 0; index < 11; ++index) behind.push_back(add_dummy({0.f, 0.f, -3.f + .2f * index}));
    add_dummy({0.f, 0.f, .6f});

    const auto front = registry()->searchMyFrontGunCh(friendly, {}, axis::forward, 3.f, nullptr);
    EXPECT_FALSE(front.target);
    EXPECT_EQ(front.search_count, 11);
    EXPECT_TRUE(registry()->searchMyFrontGunCh(friendly, {}, axis::forward, 3.f, behind[0]).target);
    EXPECT_EQ(registry()->searchTarget_GunCh(friendly, {}, {}, 4.f).target, behind[3]);
    EXPECT_EQ(registry()->searchTarget_GunCh(friendly, {0.f, 0.f, -2.4f}, {}, 4.f).target, behind[1]);
}

// Units exactly on a limit are left out: the one at 1 is skipped for the range 1 to 4, and the one
// at 3 for the range 1 to 3. With the last argument true, the see range of 2.5 also rules out the
// one at 3.
TEST_F(SearchTest, TheNearestOpponentLiesStrictlyBetweenTheLimitsAndIsNotNeutral) {
    start_arena();
    const auto far = add_dummy({3.f, 0.f, 0.f});
    add_dummy({2.f, 0.f, 0.f})->setHostile(GunGo::HOSTILE::UNKNOWN);
    const auto near = add_dummy({1.f, 0.f, 0.f});
    EXPECT_EQ(registry()->searchGunChNearestEnableTargettingOpponetXZ(player(), false), near);
    EXPECT_EQ(registry()->searchGunChBetweenNeaFarOpponetXZ(player(), 1.f, 4.f, false), far);
    EXPECT_FALSE(registry()->searchGunChBetweenNeaFarOpponetXZ(player(), 1.f, 3.f, false));
    player()->setSeeRange(2.5f);
    EXPECT_FALSE(registry()->searchGunChBetweenNeaFarOpponetXZ(player(), 1.f, 4.f, true));
}

// The crate stands at z = 3 but its collider is centred at z = 2, which gives the distance 2. The
// catapult is nearer than the crypt and is passed over. The crypt, 3 away, is found within 2.6 but
// not 2.4, so the distance is taken to its outline and not its centre.
TEST_F(SearchTest, AutomaticFireMeasuresToABoxColliderAndPassesOverTurrets) {
    start_arena(R"(
children:
  boxes/crate: {extends: crate, position: [0, 0, 3], BoxCollider: {center: [0, 0, -1]}}
  events/buildings/catapult: {extends: catapult, position: [-1, 0, 0]}
  events/buildings/crypt: {extends: crypt, position: [3, 0, 0]})");
    EXPECT_FLOAT_EQ(registry()->searchTarget_GunBox({}, {}, 2.1f).order_dis, 2.f);
    EXPECT_EQ(registry()->searchTarget_GunBD({}, {}, 2.6f).target, named<GunBD>("crypt"));
    EXPECT_FALSE(registry()->searchTarget_GunBD({}, {}, 2.4f).target);
}

}  // namespace
}  // namespace vorn
