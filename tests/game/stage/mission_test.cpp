/*
 * Plays missions from start to end and checks what decides them, what they pay and where they
 * lead. Most tests start a small arena from a scene text, cause deaths, hits or pickups through
 * the runner, let time pass, and read the mission state or the wallet in DontDestroyRes. Winning
 * or losing is settled over the following frames, so a run or step stands between a cause and the
 * state it leads to. The last group covers how hits fade with distance and what falls from what
 * they destroy.
 */
#include "engine/platform/services/services.h"
#include "engine/render/camera.h"
#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/gbd_people_pivot.h"
#include "game/combat/buildings/vorn_bd.h"
#include "game/combat/pickups/field_item.h"
#include "game/screens/pops/qop_mission_start_pop.h"
#include "game/services/adverts/morvath_ad.h"
#include "game/services/game_service/game_center_manager.h"
#include "game/stage/map/voxel_field.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using State = StageMission::STATE;
using Kind = VornItem::KIND;

// The helpers act through the runner, as play does, so that kill counts, loot and mission rules
// follow from each death or broken box.
class Mission : public StageTest {
protected:
    static void kill(std::string_view name) { runner()->thisEnemyMakeToDie(named<GunCh>(name), true); }
    static void smash(std::string_view name) { runner()->crashWith_Box(1000.f, named<GunBox>(name), {}, axis::up); }
    // The list can hold entries whose item is gone, and such a Ref tests as false, so it is
    // skipped before its kind is read.
    static int count_items(Kind kind) {
        return static_cast<int>(std::ranges::count_if(
            runner()->field_items(), [kind](Ref<FieldItem> item) { return item && item->item_kind == kind; }));
    }
    // There may be no pop at all, so the top one is tested before it is asked for its kind.
    static bool shows_reward() { return Qop_Pop::TOP_POP() && Qop_Pop::TOP_POP()->pop_kind() == Qop_Pop::KIND::GOT; }
    static bool leave_for(const std::string& scene) {
        return tap_until([&] { return Scene::name() == scene; });
    }

    /// Three sleeping skeletons in a row, and a crate that holds one gem.
    const std::string sleepers = R"(children:
  runner/enemy_${index}: {each: 3, extends: skeleton, with: {wake: 0.1}, position: ["${index + 2}", 0, 4]}
  boxes/crate:
    extends: crate
    position: [-4, 0, -4]
    VornDropper: {drop_xp: {dice: 0}, drop_info: [], each_drop_info: [{dice: 100, drop_item: "@pickup_gem", quantity: []}]}
)";
};

TEST_F(Mission, EachKindEndsByItsOwnRule) {
    const struct {
        const char* type;
        State after_the_time;
    } cases[] = {{"KILL_EM_ALL", State::RUN}, {"KILL_EM_ALL_IN_TIME", State::FAIL}, {"ALIVE", State::SUCCESS},
                 {"IN_AREA_2D", State::RUN},  {"IN_AREA_2D_IN_TIME", State::FAIL},  {"ADVCB_CALLBACK", State::RUN},
                 {"COLLECT", State::SUCCESS}};
    start_arena("children: {low: {position: [1, 0, 1]}, high: {position: [2, 0, 2]}}");
    for (const auto& [type, after_the_time] : cases) {
        StageMission mission;
        mission.mission_type = *enum_from_name<StageMission::TYPE>(type);
        mission.mission_time = 4.f;
        mission.mission_objs = {Scene::find_object("low"), Scene::find_object("high")};
        mission.init();
        // One of the four seconds has passed, so a timed kind shows 1 / 4 = .25 and an untimed one
        // stays at 0. The value is shared between missions: ADVCB_CALLBACK expects 0 right after a
        // timed kind, so each start has to set it afresh.
        EXPECT_EQ(mission.runMission(1.f), State::RUN) << type;
        EXPECT_EQ(GameControl::pass_time_normalize, after_the_time == State::RUN ? 0.f : .25f) << type;
        // The total is now exactly 4, which already counts as the end of the time.
        EXPECT_EQ(mission.runMission(3.f), after_the_time) << type;
        // The point is a corner of the rectangle from (1, 1) to (2, 2), so the border belongs to
        // the area.
        EXPECT_TRUE(mission.checkInArea2D({2.f, 0.f, 1.f}));
    }
}

TEST_F(Mission, AWinBanksThePickUpsAndTheBonusAndLeadsToTheNextStage) {
    start_stage("stage_0_0");
    move_player(Scene::find_object("coin_0")->position());
    step();
    const int picked_up = runner()->got_coin();
    ASSERT_GT(picked_up, 0);
    // Coins stay with the runner during play; the wallet is paid at the win.
    EXPECT_EQ(DontDestroyRes::MY_COIN->quantity(), 0);

    move_player(Scene::find_object("exit_glow")->position());
    ASSERT_TRUE(leave_for("stage_0_1"));
    EXPECT_EQ(DontDestroyRes::MY_COIN->quantity(), picked_up + DontDestroyRes::Skill_HP->GetBonusCoin());
    EXPECT_EQ(DontDestroyRes::MY_XP->quantity(), DontDestroyRes::Skill_HP->GetBonusXP());
    wait_for_play();
}

TEST_F(Mission, AKillMissionNeedsItsTargetsAndItsEnemies) {
    // The text in sleepers begins with its own children key, so settings go in front of it and
    // must end with a line break.
    start_arena("with: {mission: KILL_EM_ALL, targets: [crate]}\n" + sleepers);
    for (const char* name : {"enemy_0", "enemy_1", "enemy_2"}) kill(name);
    run(1.f);
    // All enemies are dead but the target crate still stands, so the mission goes on. Breaking the
    // crate ends it without adding to the kill count.
    EXPECT_EQ(runner()->mission_state(), State::RUN);
    smash("crate");
    step(2);
    EXPECT_EQ(runner()->mission_state(), State::SUCCESS);
    EXPECT_EQ(runner()->kill_opponent_num(), 3);
}

TEST_F(Mission, APostsOccupantIsAnEnemyToDefeat) {
    start_arena(R"(with: {mission: KILL_EM_ALL}
children: {events/buildings/post: {extends: bow_post, position: [4, 0, 4], with: {level: 3}}})");
    const Ref<GunCh> guard = Scene::find<GBDPeoplePivot>()->people;
    ASSERT_TRUE(guard);
    // The post is the only thing placed here, so the mission would be won by now if its guard did
    // not count.
    run(1.f);
    EXPECT_EQ(runner()->mission_state(), State::RUN);
    EXPECT_EQ(AiManager::Instance()->remain_ch_opponent(), 1) << "the count on the screen leaves it out";
    runner()->thisEnemyMakeToDie(guard, true);
    run(1.f);
    EXPECT_EQ(runner()->mission_state(), State::SUCCESS);
}

TEST_F(Mission, WhatIsSwitchedOffInTheSceneIsNeitherPickedUpNorFought) {
    start_arena(R"(with: {mission: KILL_EM_ALL}
children:
  runner/awake: {extends: skeleton, position: [3, 0, 3]}
  runner/unused: {extends: skeleton, active: false, position: [-3, 0, 3]}
  items/unseen: {extends: pickup_coin, active: false, position: [1, 0, 0]})");
    // The player stands exactly on the coin, so only its being switched off can keep it from being
    // picked up.
    move_player({1.f, 0.f, 0.f});
    step(2);
    EXPECT_EQ(runner()->got_coin(), 0);
    kill("awake");
    run(1.f);
    EXPECT_EQ(runner()->mission_state(), State::SUCCESS);
}

TEST_F(Mission, TheStartPopsBackgroundSitsByTheNumberOfGoals) {
    start_arena();
    const auto pop = VornUI::Instance()->pop_manager->SearchPop(Qop_Pop::KIND::MISSION_START).as<Qop_MissionStartPop>();
    // The heights are not evenly spaced: the second goal lowers the background by .1, the third by
    // .3.
    const std::pair<int, float> heights[] = {{1, .2f}, {2, .1f}, {3, -.2f}};
    for (const auto& [goals, y] : heights) {
        pop->resetAll();
        for (int goal = 0; goal < goals; ++goal) pop->setNoticeLine(QvDef::key_icon, .007f, "goal");
        pop->openNow({});
        EXPECT_EQ(pop->pivot_bg->local_position().y, y) << goals << " goals";
        pop->closeNow();
        // Gives the pop time to close before the next round opens it again.
        run(1.f);
    }
}

TEST_F(Mission, ADyingPlayerWinsNothing) {
    start_arena("with: {time: 1}");
    runner()->playerHurtMax();
    // Healing between the fatal blow and the end must restore nothing, or the player could survive
    // into the win at one second.
    EXPECT_EQ(runner()->playerHealed(1.f), 0.f);
    run(1.5f);
    EXPECT_EQ(runner()->mission_state(), State::FAIL);
    ASSERT_TRUE(leave_for("vorn_top_menu"));
    EXPECT_EQ(GameControl::Where_am_i, GameControl::Where::TopDungeon);
}

TEST_F(Mission, ABlowThatLandsAfterTheWinDoesNoHarm) {
    start_arena("with: {time: 1}");
    ASSERT_TRUE(run_until([] { return runner()->mission_state() == State::SUCCESS; }, 2.f));
    runner()->playerHurtMax();
    EXPECT_FALSE(player()->is_die());
}

TEST_F(Mission, CollectingPaysCoinsTimesBlueOverRed) {
    start_arena(R"(with: {mission: COLLECT, time: 2}
children: {items/coins: {extends: pickup_coin, FieldItem: {quantity: 10}}})");
    // The pay is 10 coins times 7 blue. No red cards are added, and a count of zero must neither
    // break the division nor lower the 70.
    runner()->addHasItem(Kind::CARD_BLUE, 7);
    runner()->addHasItem(Kind::CARD_RED, 0);
    ASSERT_TRUE(leave_for("vorn_top_menu"));
    EXPECT_EQ(DontDestroyRes::MY_COIN->quantity(), 70);
}

TEST_F(Mission, AForcedAdvertLetsThePlayerGoWhetherItPlaysOrFails) {
    for (const ServiceBehaviour behaviour : {ServiceBehaviour::ok, ServiceBehaviour::fail}) {
        start_arena();
        Services::set_behaviour(Services::Which::adverts, behaviour);
        // The term of half a second is over after the run below, and the emptied stage condition
        // no longer holds the advert back, so going home has to ask for one.
        hub()->qv_AD->_FORCE_SHOW_TERM = .5f;
        hub()->qv_AD->need_stage_clear = {};
        run(1.f);
        runner()->GoHome();
        const bool is_rewarded = run_until(shows_reward, 5.f);
        EXPECT_EQ(is_rewarded, behaviour == ServiceBehaviour::ok);
        ASSERT_TRUE(leave_for("vorn_top_menu"));
    }
}

TEST_F(Mission, PlayGoesOnAfterALessonsReward) {
    start_arena();
    GameCenterManager::Init();
    // The connection comes before the unlock and gets a second to settle.
    GameCenterManager::TryToConnect(nullptr);
    run(1.f);
    runner()->JustUnlock_n_RewardRightNow(UserAchieve::IDX::NEWBIE_CLEAR);
    ASSERT_TRUE(run_until(shows_reward, 2.f));
    wait_for_play();
    run(1.f);
    EXPECT_EQ(DontDestroyRes::MY_GEM->quantity(), 1);
    EXPECT_TRUE(VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE));
    EXPECT_FALSE(GameControl::pause_in_game);
}

TEST_F(Mission, TheFirstPersonCameraStaysBehind) {
    start_arena("children: {runner: {VornRunner: {cam_type: FPS}}}");
    const Ref<Camera> camera = Camera::main();
    ASSERT_TRUE(camera->object().is_under(player()->object()));
    runner()->GoHome();
    ASSERT_TRUE(leave_for("vorn_top_menu"));
    // The camera hangs below the player's object in this mode. The Ref turns false once the camera
    // is destroyed, which shows that it did not follow into the menu.
    EXPECT_FALSE(camera);
}

TEST_F(Mission, TheFirstPersonCameraOutlivesThePlayer) {
    start_arena("children: {runner: {VornRunner: {cam_type: FPS}}}");
    const Ref<Camera> camera = Camera::main();
    runner()->playerHurtMax();
    step();
    EXPECT_TRUE(camera->is_running());
    // The camera must be detached from the dying player, or it would go down with its parent and
    // leave nothing to draw the scene.
    EXPECT_FALSE(camera->object().parent());
}

TEST_F(Mission, TheKeyFallsOnceAtTheCountedDeath) {
    start_arena("with: {key_drop: ZOMBIE_DEATH_COUNT_DROP}\n" + sleepers);
    runner()->final_dropper.death_num = 2;
    // A broken crate is not a death: the count is 1 after enemy_0 and reaches 2 with enemy_1. The
    // third death must not drop a second key.
    smash("crate");
    kill("enemy_0");
    EXPECT_EQ(count_items(Kind::CLEAR_KEY), 0);
    kill("enemy_1");
    kill("enemy_2");
    EXPECT_EQ(count_items(Kind::CLEAR_KEY), 1);
}

TEST_F(Mission, RageSpeedsTheEnemiesUp) {
    start_arena("with: {rage: 2}\n" + sleepers);
    const float calm = named<Enemy>("enemy_0")->moving_v();
    EXPECT_FALSE(runner()->is_outrage());
    run(2.1f);
    EXPECT_TRUE(runner()->is_outrage());
    EXPECT_GT(named<Enemy>("enemy_0")->moving_v(), calm);
}

// ---- Hits ----

TEST_F(Mission, ASplashFadesToNothingAtItsRange) {
    start_arena(sleepers);
    const float full = hit_points(named<GunCh>("enemy_0"));
    // The height of 5 is ignored and distance is taken along the floor. At 0, 1 and 2 units the
    // enemies take all, half and none of the damage, which is half of their full health, so .5,
    // .75 and 1 of it remain.
    runner()->splashDamageGunChByPlayer({2.f, 5.f, 4.f}, full * .5f, 2.f);
    EXPECT_FLOAT_EQ(hit_points(named<GunCh>("enemy_0")), full * .5f);
    EXPECT_FLOAT_EQ(hit_points(named<GunCh>("enemy_1")), full * .75f);
    EXPECT_FLOAT_EQ(hit_points(named<GunCh>("enemy_2")), full);
}

TEST_F(Mission, AnEnemysBlastKillsWithoutLootButReleasesTheKey) {
    start_arena("with: {key_drop: ZOMBIE_DROP}\n" + sleepers);
    runner()->splashDamageBoom({3.f, 0.f, 4.f}, -1, 1000.f, 2.f, false, Bullet::WHAT::CannonBall);
    EXPECT_EQ(runner()->kill_opponent_num(), 0);
    // The key is the single item on the field, so the dead skeletons left no loot of their own.
    EXPECT_EQ(runner()->field_items().size(), 1u);
    EXPECT_EQ(count_items(Kind::CLEAR_KEY), 1);
}

TEST_F(Mission, ABlowFadesBetweenItsTwoRanges) {
    start_arena();
    const float full = hit_points(player());
    for (const auto& [distance, share] : {std::pair(.5f, 1.f), {1.5f, .5f}, {2.f, 0.f}, {3.f, 0.f}}) {
        // The call returns the share that got through, not the damage. It is whole up to 1 and
        // falls to nothing at 2: at 1.5 it is (2 - 1.5) / (2 - 1) = .5.
        EXPECT_FLOAT_EQ(runner()->playerHurt(.2f, Bullet::WHAT::None, axis::right * distance, 1.f, 2.f), share);
        // Healing returns what was really restored, here .2 times the share, and also refills the
        // player for the next case.
        EXPECT_NEAR(runner()->playerHealed(full), .2f * share, 1e-5f);
    }
}

TEST_F(Mission, ABoxBrokenByManyPelletsDropsItsLootOnce) {
    start_arena(sleepers);
    smash("crate");
    // No frame passes between the two blows, so the second meets a crate that is already broken.
    smash("crate");
    EXPECT_EQ(count_items(Kind::GEM), 1);
}

TEST_F(Mission, AFallenBuildingFreesItsCell) {
    start_arena("children: {events/buildings/crypt: {extends: crypt, position: [2, 0, 0]}}");
    const Ref<VornBD> crypt = named<VornBD>("crypt");
    // Half of its health leaves the crypt standing, and its cell still carries its uid. The second
    // blow takes exactly the rest, after which the cell is empty and no open road is found around
    // it.
    runner()->crashedBD_Hurt(crypt->max_hp() / 2.f, crypt, {}, axis::up);
    EXPECT_EQ(runner()->field->represent_id_at({2.f, 0.f, 0.f}), crypt->uid());
    runner()->crashedBD_Hurt(crypt->cur_hp(), crypt, {}, axis::up);
    EXPECT_EQ(runner()->field->represent_id_at({2.f, 0.f, 0.f}), GMap::EMPTY);
    EXPECT_EQ(runner()->field->searchNearestOpenedVFWayPoint(2.f, 0.f), nullptr);
}

}  // namespace
}  // namespace vorn
