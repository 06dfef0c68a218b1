/*
 * Drives the enemy behaviours with hand-picked time steps and checks which action comes out at
 * which moment. Some tests build a component from a text description and feed it seconds through
 * Run; others open an arena because they need an owner, the player or a wall. Callbacks such as
 * move_now_func and attack_now_func are replaced by lambdas, so the test decides when a move or an
 * attack ends. Time adds up within a test, so changing one step shifts the expectations after it.
 */
#include "game/ai/behaviours/area_checker.h"
#include "game/ai/behaviours/attack_ai.h"
#include "game/ai/behaviours/dash_point_ai.h"
#include "game/ai/behaviours/ninja_point_ai.h"
#include "game/ai/behaviours/patrol_ai.h"
#include "game/ai/behaviours/shield_point_ai.h"
#include "game/ai/behaviours/speed_point_ai.h"
#include "game/ai/behaviours/take_break_ai.h"
#include "game/characters/enemies/enemy_skeleton.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

using BehaviourTest = CombatTest;

// The visits follow from the turning rule of the style and from loop_count. With three positions
// Patrol goes 0, 1, 2 and back through 1, so one loop ends at 0 after five visits, while Cycle
// jumps from 2 to 0 and needs seven visits for two loops. OneWay stops at its last position, and a
// lone position is visited again every frame.
TEST_F(BehaviourTest, APatrolVisitsItsRouteInTheOrderOfItsStyle) {
    struct Case {
        std::string fields;
        int positions;
        std::vector<int> visits;  // in eight frames
    };
    const Case cases[] = {{"move_style: Patrol", 3, {0, 1, 2, 1, 0, 1, 2, 1}},
                          {"move_style: Patrol, loop_count: 1", 3, {0, 1, 2, 1, 0}},
                          {"move_style: Cycle, loop_count: 2", 3, {0, 1, 2, 0, 1, 2, 0}},
                          {"move_style: OneWay", 2, {0, 1}},
                          {"move_style: Patrol", 1, {0, 0, 0, 0, 0, 0, 0, 0}},
                          {"stay_style: Whenever_Arrive, stay_time_info: {original_time: 3}", 3, {0, 1, 2}}};
    for (const Case& route : cases) {
        const auto chain = make<VornAIControler>("{VornAIControler: {start_ai: .}, PatrolAI: {" + route.fields + "}}");
        const auto patrol = chain->object().get<PatrolAI>();
        for (int x = 0; x < route.positions; ++x) patrol->arr_move_position.emplace_back(x, 0, 0);
        std::vector<int> visits;
        // Arrival is reported inside the move call itself, so a walk takes no time and a frame
        // gives one visit. What can still slow the route is the stay: three seconds at a stop
        // leave room for three visits in eight frames.
        patrol->move_now_func = {patrol, [&](Vec3 position, Callback<void(int)> on_arrival) {
                                     visits.push_back(round_to_int(position.x));
                                     on_arrival(-1);
                                     return true;
                                 }};
        for (int frame = 0; frame < 8; ++frame) chain->Run(1.f);
        EXPECT_EQ(visits, route.visits) << route.fields;
    }
}

// The link is tried once check_term has built up: 0 + .1 + 1 is short of 2 although the target is
// already in range, and the next second passes it. The attack then holds the chain even through
// nine seconds.
TEST_F(BehaviourTest, AChainTriesItsLinkEachTermAndWaitsForAnAttackToEnd) {
    const auto chain = make<VornAIControler>(R"(
        VornAIControler: {start_ai: ".:PatrolAI"}
        PatrolAI: {link_ai: {check_term: 2, next_ai: ".:AttackAI"}}
        AttackAI: {link_ai: {next_ai: ".:PatrolAI"}})");
    const auto attack = chain->object().get<AttackAI>();
    bool is_in_range = false;
    Callback<void()> finish;
    attack->is_target_in_range_func = {attack, [&] { return is_in_range; }};
    // Storing the callback instead of calling it keeps the attack unfinished until the test calls
    // finish().
    attack->attack_now_func = {attack, [&](Callback<void()> on_finished) { finish = on_finished; }};
    const auto style_after = [chain](float seconds) {
        chain->Run(seconds);
        return chain->current()->style();
    };

    EXPECT_EQ(style_after(0.f), VornAI::STYLE::Patrol);
    EXPECT_EQ(style_after(.1f), VornAI::STYLE::Patrol);
    is_in_range = true;
    EXPECT_EQ(style_after(1.f), VornAI::STYLE::Patrol);
    EXPECT_EQ(style_after(1.f), VornAI::STYLE::Attack);
    EXPECT_EQ(style_after(9.f), VornAI::STYLE::Attack);
    finish();
    EXPECT_EQ(style_after(.1f), VornAI::STYLE::Patrol);
}

// Parenting with Space::local keeps the hero's local position and shifts its world position by the
// holder's 3 units. A check that read the local position would go on answering true.
TEST_F(BehaviourTest, AGuardOnARouteMeasuresItsSwordsReachFromWhereTheHeroStandsInTheWorld) {
    start_arena(R"(children:
  runner/guard:
    extends: skeleton
    position: [1, 0, 0]
    EnemySkeleton: {ai_controler: .}
    VornAIControler: {start_ai: ".:PatrolAI"}
    PatrolAI: {link_ai: {check_term: 0.3, next_ai: ".:AttackAI"}}
    AttackAI: {link_ai: {check_term: 0.2, next_ai: ".:PatrolAI"}})");
    const auto guard = named<EnemySkeleton>("guard");
    const auto in_range = guard->object().get<AttackAI>()->is_target_in_range_func;
    guard->setAITarget(player());
    EXPECT_TRUE(in_range());
    // The hero keeps its place in its holder, which is moved away.
    player()->object().set_parent(make("position: [3, 0, 0]"), Space::local);
    EXPECT_FALSE(in_range());
}

// Work runs out at exactly two seconds, where Run turns true, and setWakeUp begins a fresh stretch
// of work. The sprint, stepped by .5, starts at .5, ends at 1.5 and starts again at 2.5.
TEST_F(BehaviourTest, BreaksAndSprintsAlternateWithTheirRests) {
    const auto breaks =
        make<TakeBreakAI>("TakeBreakAI: {working_time_info: {original_time: 2}, break_time_info: {original_time: 5}}");
    breaks->StartNow();
    EXPECT_FALSE(breaks->Run(1.f));
    EXPECT_TRUE(breaks->Run(1.f));
    breaks->setWakeUp();
    EXPECT_FALSE(breaks->Run(1.f));

    using enum SpeedPointAI::RunResult;
    const auto sprints = make<SpeedPointAI>("SpeedPointAI: {}");
    sprints->StartNow();
    for (const auto result : {SpeedUpNow, DoNothing, AfterSpeedNow, DoNothing, SpeedUpNow}) {
        EXPECT_EQ(sprints->Run(.5f), result);
    }
}

// Exactly half of the hit points already counts as hurt at hp_rate 0.5. A second StartNow must not
// add a second effect. Counted from the start, the shield is still refused at three seconds and
// allowed again at four.
TEST_F(BehaviourTest, AShieldNeedsItsOwnerHurtAndItsPauseOver) {
    start_arena();
    const auto owner = add_dummy({2.f, 0.f, 0.f});
    const auto shield =
        make<ShieldPointAI>("ShieldPointAI: {hp_rate: 0.5, pivot_shield_eff: ., loop_shield_eff_template: '@fx_slow'}");
    EXPECT_FALSE(shield->IsEnableToShield(owner));
    owner->stats->hp().setStats(GunChStats::CUR, owner->stats->max_hp() / 2.f);
    ASSERT_TRUE(shield->IsEnableToShield(owner));

    shield->StartNow();
    shield->StartNow();
    EXPECT_EQ(shield->object().child_count(), 1);
    EXPECT_FALSE(shield->Run(1.f));
    step();
    EXPECT_EQ(shield->object().child_count(), 0);
    shield->Run(2.f);
    EXPECT_FALSE(shield->IsEnableToShield(owner));
    shield->Run(1.f);
    EXPECT_TRUE(shield->IsEnableToShield(owner));
}

TEST_F(BehaviourTest, ADashHitsWhatLiesAcrossItsLineAndStopsShortOfAWall) {
    start_arena();
    const auto owner = add_dummy({-1.f, 0.f, .1f});
    const auto dash = owner->object().add<DashPointAI>();
    std::vector<Vec3> hits;
    const auto dash_to_the_right = [&] {
        owner->object().set_forward(axis::right);
        dash->StartNow(owner, player(), {owner, [&](Ref<GunCh>, Vec3 point, Vec3, Vec3) { hits.push_back(point); }});
        dash->Run(.06f);
        return dash->act();
    };
    // Without a ready phase, one Run of .06 seconds carries the dash right through to DAZE.
    dash->ready_time = 0.f;

    EXPECT_EQ(dash_to_the_right(), DashPointAI::ACT::DAZE);
    ASSERT_EQ(hits.size(), 1u);
    // The hit point lies on the dash line, at z = .1, and not at the player's centre.
    EXPECT_TRUE(is_near(hits[0], {0.f, 0.f, .1f}));
    EXPECT_TRUE(dash->Run(.1f));

    // From here the wall leaves no room: the dash still ends in DAZE, but the owner stays put and
    // no hit is added.
    owner->object().set_position({3.f, 0.f, 0.f});
    EXPECT_EQ(dash_to_the_right(), DashPointAI::ACT::DAZE);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(owner->object().position().x, 3.f);
}

TEST_F(BehaviourTest, ANinjaVanishesAndLandsBesideADistantTarget) {
    start_arena();
    const auto owner = add_dummy({1.9f, 0.f, 0.f}).as<EnemySkeleton>();
    const auto ninja = owner->object().add<NinjaPointAI>();
    EXPECT_FALSE(ninja->IsEnableToNinja(owner, player()));
    owner->object().set_position({3.f, 0.f, 0.f});
    ASSERT_TRUE(ninja->IsEnableToNinja(owner, player()));

    ninja->StartNow(owner, player());
    ninja->Run(1.f);
    EXPECT_FALSE(owner->_vx->is_active());
    ninja->Run(3.f);
    ninja->Run(.5f);
    // After 4.5 seconds the owner already stands .5 from the player while _vx is still 1.5 up, so
    // the fall is played by the visual and not by the owner's position.
    EXPECT_NEAR(glm::length(owner->object().position()), .5f, 1e-3f);
    EXPECT_NEAR(owner->_vx->position().y, 1.5f, 1e-3f);
    ninja->Run(.5f);
    EXPECT_TRUE(ninja->Run(.6f));
    EXPECT_TRUE(owner->_vx->is_active() && owner->_vx->position().y == 0.f);
}

TEST_F(BehaviourTest, AnAreaTakesItsShapeFromItsMarkers) {
    const auto area_of = [](const std::string& markers) {
        const auto area = make<AreaChecker>("{position: [10, 0, 10], AreaChecker: {check_r_go: " + markers +
                                            "}, children: {a: {position: [3, 0, -4]}, b: {position: [-3, 0, 1]}}}");
        step();
        return area;
    };
    // The marker lies 5 from the centre, as 3 and 4 are the legs of the triangle, and that
    // distance is half the side: x = 14.9 and z = 5.1 are within 5 of 10, x = 15.1 is not. The
    // height of 7 plays no part.
    const auto square = area_of("[a]");
    EXPECT_TRUE(square->checkNow2D({14.9f, 7.f, 5.1f}));
    EXPECT_FALSE(square->checkNow2D({15.1f, 0.f, 10.f}));
    // Two markers are opposite corners, here (13, 6) and (7, 11) on the ground, and a point right
    // on a corner counts as inside.
    const auto rectangle = area_of("[a, b]");
    EXPECT_TRUE(rectangle->checkNow2D({7.f, 0.f, 11.f}));
    EXPECT_FALSE(rectangle->checkNow2D({10.f, 0.f, 11.1f}));
    EXPECT_FALSE(area_of("[]")->checkNow2D({10.f, 0.f, 10.f}));
    EXPECT_TRUE(logged("initArea() should be call first!"));
}

}  // namespace
}  // namespace vorn
