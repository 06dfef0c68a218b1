/*
 * Checks how buildings, boxes and gates register, take damage, open and clean up after themselves,
 * and how occupants are placed and fight. Objects are made from inline content, then settled by
 * the runner or entered in the registry, since tests read back its counts. Some tests call an
 * object's run by hand for exact timing, while others let the whole stage run. Several repeat a
 * death or removal, because reports and shared effects must be handled only once.
 */
#include "engine/render/particle_system.h"
#include "game/ai/spawning/enemy_generator.h"
#include "game/combat/boxes/vorn_box.h"
#include "game/combat/buildings/gbd_door_bd.h"
#include "game/combat/buildings/gbd_hotel_style.h"
#include "game/combat/buildings/gbd_people_pivot.h"
#include "game/combat/buildings/vorn_bd.h"
#include "game/combat/weapons/weapon_gun.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/effects/combat/gun_line_eff_inst.h"
#include "game/stage/events/ad_vent_kinds.h"
#include "game/stage/fixtures/door.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/ui/bars/prog_bar.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

using BuildingTest = CombatTest;

TEST_F(BuildingTest, OnlyAMarkedBuildingCountsAndItCountsDownOnce) {
    start_arena();
    std::vector<int> deltas;
    // The text is pasted into the YAML below: a quoted template reference gives a marker, and a
    // tilde is YAML's null, meaning none.
    for (const std::string marker : {"'@here_marker'", "~"}) {
        const auto crypt = make<VornBD>("{extends: crypt, VornBD: {here_point_template: " + marker + "}}");
        crypt->func_Count_RemainNum = {crypt, [&](int delta) { deltas.push_back(delta); }};
        registry()->insertBDtoAI(crypt, -1, VoxelFieldManager::cur_field());
        // One point more than the maximum is certain to kill, and decreaseHP answers true for a
        // fatal blow.
        EXPECT_TRUE(crypt->decreaseHP(crypt->max_hp() + 1.f));
        EXPECT_FALSE(crypt->isEnableTargetting());
        crypt->goDie(-1, 1.f, -1);
        // The second call must not lower the count again.
        crypt->goDie(-1, 1.f, -1);
    }
    step();
    // Two buildings were entered and destroyed, yet only the marked one reports: 1 when it is
    // entered and -1 when it dies.
    EXPECT_EQ(deltas, (std::vector{1, -1}));
    EXPECT_EQ(registry()->bd_count(), 0);
}

TEST_F(BuildingTest, AGateFreesItsCellsPartWayThroughOpeningAndTakesThemBack) {
    start_arena();
    const auto gate = make<GBDoorBD>(R"(
        position: [2, 0, 0]
        GBDoorBD: {_kind: DOOR, grid_size: [1, 1], first_door_state: CLOSED, field_open_factor: 0.7, door_parts: [leaf]}
        children: {leaf: {GBDoorPart: {open_coord: [0, 1, 0]}}})");
    ASSERT_TRUE(runner()->buildingSettleNow(gate, 2.f, 0.f));
    // A settled gate is not listed among the buildings, although it does occupy cells of the
    // field.
    EXPECT_EQ(registry()->bd_count(), 0);
    const auto is_passable = [] {
        return GMap::is_walkable(VoxelFieldManager::cur_field()->represent_id_at({2, 0, 0}));
    };
    // Drives the gate alone, without stage frames. The global frame time is set as well, so that
    // code reading it agrees with the time passed to run.
    const auto move_for = [gate](float seconds) {
        GameControl::frame_tick = seconds;
        gate->run(seconds);
    };

    for (int opening = 0; opening < 2; ++opening) {
        gate->setDoorState(GBDoorBD::DOOR_ST::OPENING);
        move_for(1.f / 3.f);
        // The leaf opens by 1 unit, so a height of 0.5 means half open. That is below the
        // field_open_factor of 0.7, and the cells stay blocked.
        EXPECT_NEAR(gate->door_parts[0]->object().local_position().y, .5f, 1e-4f);
        EXPECT_FALSE(is_passable());
        // Asking again in the middle of opening must not start the movement over or slow it to 9
        // seconds, or the next checks would fail.
        gate->tryOpen(9.f);
        move_for(1.f / 3.f);
        // After two thirds of a second the gate is past 0.7, so its cells are free before it
        // counts as OPENED.
        EXPECT_TRUE(is_passable());
        move_for(.5f);
        EXPECT_EQ(gate->door_state(), GBDoorBD::DOOR_ST::OPENED);

        gate->tryClose(1.f);
        move_for(1.f);
        // The second round of the loop shows that the cells taken back here can be freed again.
        EXPECT_FALSE(is_passable());
    }
}

TEST_F(BuildingTest, ABoxHandsItsBarAndMarkerBackHoweverItGoes) {
    start_arena("children: {boxes/crate: {extends: crate, position: [2, 0, 0], scale: 2}}");
    const auto crate = named<GunBox>("crate");
    // The crate is scaled by 2, so its hit radius doubles, while the bar it carries keeps a world
    // scale of 1.
    EXPECT_FLOAT_EQ(crate->applyed_bullet_crash_r, crate->check_r * 2.f);
    // Losing a quarter of the hit points is not fatal, hence false, and leaves the bar at 0.75.
    EXPECT_FALSE(crate->decreaseHP(crate->max_hp() / 4.f));
    crate->showAutoTargetEff();
    const auto bar = crate->object().get_in_children<ProgBar>();
    const auto marker = GunEffectManager::Instance()->GetInstAutoTargetEff();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->cur_progress(), .75f);
    EXPECT_TRUE(is_near(bar->object().world_scale(), Vec3(1.f)));
    EXPECT_TRUE(marker->object().is_under(crate->object()));

    destroy(crate->object());
    step();
    // Bar and marker were children of the crate and would normally be destroyed with it. They must
    // be detached first, and so survive, switched off, for the next user.
    ASSERT_TRUE(bar && marker);
    EXPECT_FALSE(bar->object().is_active() || marker->object().is_active());
    EXPECT_EQ(registry()->box_count(), 0);
}

TEST_F(BuildingTest, ABrokenTombReportsOnceAndWakesItsGeneratorUnlessPaused) {
    start_arena();
    for (const bool is_paused : {false, true}) {
        // The list of generators to wake holds a null entry and the tomb itself, so the empty one
        // has to be skipped.
        const auto tomb = make<VornBox>(R"(
            extends: tomb
            ZombieGenerator: {is_running: false}
            StartWork_EnemyGeneratorDeathAI: {start_work_gens: [~, .]})");
        const auto generator = tomb->object().get<EnemyGenerator>();
        registry()->insertBoxAI(tomb, -1);
        int reports = 0;
        tomb->callback_crashed_func = {tomb, [&](Vec3) { ++reports; }};

        GameControl::pause_in_game = is_paused;
        EXPECT_TRUE(tomb->decreaseHP(99.f));
        EXPECT_EQ(generator->is_running, !is_paused);

        // Ends the pause and stops the generator, so that anything this_destroyed wakes or reports
        // a second time would show.
        GameControl::pause_in_game = generator->is_running = false;
        tomb->this_destroyed();
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(generator->is_running);
    }
}

TEST_F(BuildingTest, AHotelPutsAPersonOnEachPivot) {
    start_arena();
    const auto hotel = make<GBDHotelStyle>(R"(
        GBDHotelStyle: {grid_size: [1, 1]}
        children: {roof: {position: [0, 1, 0], GBDPeoplePivot: {people_template: "@skeleton", people_scale: 2}}})");
    ASSERT_TRUE(runner()->buildingSettleNow(hotel, 3.f, 0.f));
    EXPECT_TRUE(hotel->run(frame_time));

    const auto guest = hotel->object().get_in_children<GBDPeoplePivot>()->people;
    EXPECT_GE(guest->uid(), 1000000);
    // The hotel settles at x = 3 and its pivot sits 1 unit up, which gives (3, 1, 0). The person
    // also takes the pivot's scale of 2.
    EXPECT_TRUE(is_near(guest->object().position(), {3.f, 1.f, 0.f}));
    EXPECT_TRUE(is_near(guest->object().world_scale(), Vec3(2.f)));
}

TEST_F(BuildingTest, AGateThatOpensSinksItsBarsIntoTheFloor) {
    start_arena(R"(with: {gates: [gate_0], areas: []}
children:
  events/buildings/gate_0: {extends: barred_gate_body, position: [0, 0, 3]}
  events/open: {ADVentCB: {_cb_uid: 986}})");
    const Ref<Door> bars = named<Door>("bars");
    ASSERT_TRUE(bars);
    const float standing = bars->object().local_position().y;
    // A second passes before the event, to prove that the bars wait for the gate and do not sink
    // from the start.
    run(1.f);
    EXPECT_EQ(bars->object().local_position().y, standing) << "sank before the gate opened";

    // Hands the event straight to the runner, as if it had been triggered on the stage.
    runner()->callbackEventCB(named<ADVentCB>("open"));
    run(1.f);
    EXPECT_EQ(named<VornDoor>("gate_0")->door_state(), GBDoorBD::DOOR_ST::OPENED);
    EXPECT_EQ(bars->sub_state(), Door::SubState::Opened);
    EXPECT_NEAR(bars->object().local_position().y, standing - VornRunner::GATE_BARS_SINK, .001f);
}

// A post of the shipped content: its occupant can only be met through this.
TEST_F(BuildingTest, AnOccupantFiresAtAHeroInReachAndFallsToShots) {
    start_arena();
    const auto post = make<GBDHotelStyle>("{extends: musket_post, with: {level: 3}}");
    ASSERT_TRUE(runner()->buildingSettleNow(post, 2.f, 0.f));
    const Ref<GunCh> guard = post->object().get_in_children<GBDPeoplePivot>()->people;
    ASSERT_TRUE(guard);
    // The occupant must be found by its id in the registry, not only through the pivot that holds
    // it.
    EXPECT_EQ(registry()->searchAI(guard->uid()), guard);
    const Ref<WeaponGun> gun = guard->cur_weapon().as<WeaponGun>();
    ASSERT_TRUE(gun && gun->fire_effect);

    const float full = hit_points(player());
    // The post stands at x = 2, so the hero is 4 units away here and must stay unharmed. At the
    // origin he is 2 away and within reach.
    move_player({-2.f, 0.f, 0.f});
    run(2.f);
    EXPECT_EQ(hit_points(player()), full) << "shot from beyond its reach";

    move_player({0.f, 0.f, 0.f});
    // The flash is awaited before the damage, since it may be over by the time the shot lands.
    EXPECT_TRUE(run_until([&] { return gun->fire_effect->object().is_active(); }, 3.f)) << "no flash";
    EXPECT_TRUE(run_until([&] { return hit_points(player()) < full; }, 3.f)) << "no shot reached the hero";

    // One shot carries more power than the guard has hit points, so a survivor means that the shot
    // was stopped by the post.
    shoot({.power = hit_points(guard) + 1.f});
    EXPECT_TRUE(run_until([&] { return !guard; }, 3.f)) << "the post kept its occupant from the hero's shot";
}

}  // namespace
}  // namespace vorn
