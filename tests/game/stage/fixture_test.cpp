/*
 * Tries the moving parts of a stage one at a time: spikes, a shooting trap, portals, a crate, the
 * sun and a sliding door. Each is built from a scrap of YAML, given game time, and judged by its
 * state, its position or the player's hit points. The waits are fitted to the times in the YAML,
 * so the two have to be changed together.
 */
#include "engine/render/light.h"
#include "game/ai/ai_manager.h"
#include "game/ai/spawning/enemy_generator.h"
#include "game/combat/boxes/gun_box.h"
#include "game/effects/looks/markers.h"
#include "game/stage/fixtures/day_night_control.h"
#include "game/stage/fixtures/door.h"
#include "game/stage/fixtures/skewer_group.h"
#include "game/stage/fixtures/vorn_portal.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using Fixtures = StageTest;

TEST_F(Fixtures, SkewersRiseInTurnAndHurtWhoStandsOnThem) {
    start_arena(R"(children:
  skewers/row:
    SkewerGroup: {skwer_ani: [spike_0, spike_1], start_time: 1, round_time: 4, next_time: 1}
    children:
      spike_${index}: {each: 2, extends: skewer, position: ["${2 - index * 2}", 0, 0], SkewerGroup: ~})");
    // The position comes from the index: spike_0 lies at x = 2 and spike_1 at x = 0, under the
    // player.
    const auto far = named<SkewerAni>("spike_0"), near = named<SkewerAni>("spike_1");
    const float full = hit_points(player());
    ASSERT_TRUE(run_until([&] { return far->act() == SkewerAni::ACT::UP_STAY; }, 1.5f));
    EXPECT_EQ(near->act(), SkewerAni::ACT::NOT_ACTIVE);
    EXPECT_EQ(hit_points(player()), full);
    // The spikes start one second apart (next_time), so 1.1 seconds after the first is up the
    // second has risen and struck once.
    run(1.1f);
    EXPECT_FLOAT_EQ(hit_points(player()), full - near->getPower());

    EXPECT_TRUE(near->DoNotWorkAnyMore());
    // Nine seconds hold two full rounds of 4, and a spike still at work would have struck again.
    run(9.f);
    EXPECT_FLOAT_EQ(hit_points(player()), full - near->getPower());
}

TEST_F(Fixtures, AShootingSkewerHitsDownItsLine) {
    start_arena("children: {skewers/trap: {extends: shot_skewer, position: [0, 0, -3]}}");
    const float full = hit_points(player());
    ASSERT_TRUE(run_until([&] { return hit_points(player()) < full; }, 3.f));
    EXPECT_FLOAT_EQ(hit_points(player()), full - named<SkewerAni>("trap")->getPower());
}

TEST_F(Fixtures, APortalRisesAndSinksWithItsGenerator) {
    start_arena(R"(with: {cast: [skeleton], spawners: [portal]}
children:
  events/buildings/portal: {extends: spawning_portal, with: {first: skeleton, start: 60}, position: [3, 0, 3]}
  events/buildings/plain: {extends: portal, position: [-3, 0, 3], VornPortal: {top_down_ani: ~}})");
    const auto portal = named<VornPortal>("portal");
    for (const auto& [is_active, seconds] : {std::pair(false, 1.f), {true, 1.f}, {false, .2f}, {true, 1.f}}) {
        named<EnemyGenerator>("portal")->setActiveState(is_active);
        run(seconds);
        // The .2 seconds turn the portal back while it is still sinking. Nothing has settled by
        // then; the next row checks that it rises all the same, with one arrow and not two.
        if (seconds < 1.f) continue;
        EXPECT_EQ(portal->is_pass_bullet, !is_active);
        EXPECT_EQ(portal->object().get_all_in_children<ArrowHereAniEx>().size(), is_active ? 1u : 0u);
    }
    EXPECT_FALSE(named<VornPortal>("plain")->run(1.f));
}

TEST_F(Fixtures, ABoxBecomesATargetWhenItLands) {
    start_arena();
    const auto box =
        make<GunBox>("{extends: crate, position: [2, 2, 0], BoxCollider: {size: 0.3}, RigidBody: {bounce: 0.5}}");
    step();
    // The uid stays negative while the crate falls, and the AI manager lists the crate as a target
    // only after it has landed.
    EXPECT_LT(box->uid(), 0);
    run(3.f);
    EXPECT_EQ(runner()->ai_manager->boxes(), std::vector{box});
}

TEST_F(Fixtures, TheSunFadesAtDawnAndDusk) {
    const auto day = make<DayNightControl>("{Light: {kind: directional, intensity: 2}, DayNightControl: {sun: .}}");
    // Full intensity is 2. At .24 and .74 the sun is halfway through dawn and dusk, which gives 1.
    for (const auto& [time, intensity] : {std::pair(.1f, 0.f), {.24f, 1.f}, {.5f, 2.f}, {.74f, 1.f}, {.8f, 0.f}}) {
        day->currentTimeOfDay = time;
        step();
        EXPECT_NEAR(day->sun->intensity, intensity, 1e-3f) << time;
    }
    // One step carries the time past the end of the day, and the new day begins at exactly 0.
    day->currentTimeOfDay = .99999f;
    step();
    EXPECT_EQ(day->currentTimeOfDay, 0.f);
}

TEST_F(Fixtures, ASlidingDoorOpensAndCloses) {
    const auto door = make<Door>("{position: [1, 0, 0], Door: {}}");
    // A closed door refuses to close, and a door already opening refuses a second order. Closing
    // brings it back to where it stood before it rose.
    EXPECT_FALSE(door->Command_CloseDoor());
    EXPECT_TRUE(door->Command_OpenDoor(axis::up, 1.f));
    EXPECT_FALSE(door->Command_OpenDoor(axis::up, 1.f));
    run(1.2f);
    EXPECT_EQ(door->sub_state(), Door::SubState::Opened);
    EXPECT_TRUE(is_near(door->object().position(), {1.f, 1.f, 0.f}));
    EXPECT_TRUE(door->Command_CloseDoor());
    run(1.2f);
    EXPECT_EQ(door->sub_state(), Door::SubState::Closed);
    EXPECT_TRUE(is_near(door->object().position(), {1.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace vorn
