/*
 * Drives whole scenes from a stored save and checks where the game flow ends up. A test stores its
 * values first, because the title scene or lobby acts on them when it loads, then changes the
 * controller's state and waits with a time limit for a page, pop or scene. Refs to the old
 * controller or runner are held on purpose: they test false once their scene has gone.
 */
#include "engine/platform/services/local_analytics.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/flow/vorn_top_dungeon.h"
#include "game/services/analytics/rating.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/vorn_ui.h"
#include "support/lobby_test.h"

namespace vorn {
namespace {

class FlowTest : public LobbyTest {
protected:
    static bool reaches_page(VornView::TYPE page, float seconds) {
        // The UI instance is tested first because none may exist while scenes are changing.
        return run_until([&] { return VornUI::Instance() && VornUI::Instance()->IsEqualCurPage(page); }, seconds);
    }
};

TEST_F(FlowTest, ASilentSignInIsGivenUpAfterAMinuteAndRecorded) {
    Services::set_behaviour(Services::Which::game, ServiceBehaviour::silent);
    store({{"ITM-500", 1}});
    load_scene("title");
    // 236 frames of 0.25 s make 59 s, just short of the minute; the 2.5 s that follow go past it.
    step(4 * 59, 0.25f);
    EXPECT_EQ(Scene::name(), "title");
    run(2.5f);
    EXPECT_EQ(Scene::name(), "vorn_top_menu");
    EXPECT_EQ(Services::local_analytics().recent_lines().front(), R"({"event":"pass_GC"})");
}

TEST_F(FlowTest, ARunningDeathPenaltyLeadsToTheDungeonPageAndARevivalBack) {
    store({{"ITM-500", 1}, {"VornDeathW", 1}, {"VornDeathT", double_text(noon + 60'000.0)}});
    load_scene("title");
    ASSERT_TRUE(reaches_page(VornView::TYPE::TOP_DUNGEON, 10.f));
    run(1.f);
    VornTop::Instance()->ChangeState(VornTop::State::REVIVAL);
    EXPECT_TRUE(reaches_page(VornView::TYPE::TOP, 2.f));
    EXPECT_EQ(Prefs::get_int("VornDeathW"), 0);
}

TEST_F(FlowTest, APositionWithoutAStageFallsBackToTheLobby) {
    open_lobby({{"STA", "9,lost,False"}});
    const auto first_controller = VornTop::Instance();
    first_controller->ChangeState(VornTop::State::READY_Scenario);
    // The wait includes the loss of the first controller, since an idle lobby alone could be the
    // one the test started in.
    EXPECT_TRUE(run_until([&] { return !first_controller && is_lobby_idle(); }, 10.f));
    EXPECT_TRUE(logged("target stage data is not valid"));
}

TEST_F(FlowTest, MovingStraightOnToTheNextStageKeepsThePlayerAndDropsFieldWeapons) {
    open_lobby({{"STA", "01"}});
    VornTop::Instance()->ChangeState(VornTop::State::READY_Scenario);
    ASSERT_TRUE(run_until([] { return GameControl::Where_am_i == GameControl::Where::InGame; }, 10.f));
    run(1.f);
    weapon(Item::MG_00)->increase_n_save_Quantity(1);
    hub().searchItemInfo(Item::BULLET_762MM)->increase_n_save_Quantity(50);
    hub().Change_N_Save_CurrentWeaponItem(weapon(Item::MG_00), true);

    const auto first_runner = VornRunner::Instance();
    hub().load_stage_scene_ForScenario_WithRandomRoom();
    run(1.f);
    EXPECT_FALSE(first_runner);
    EXPECT_TRUE(hub().player_inst && hub().player_inst->object().is_active());
    EXPECT_EQ(hub().equipped_weapon_item()->kind, Item::PISTOL_STD_00);
    // Both the gun and its 50 rounds are gone, which is why the pistol is back in hand.
    EXPECT_EQ(count(Item::MG_00) + count(Item::BULLET_762MM), 0);
}

TEST_F(FlowTest, AFinishedCampaignShowsItsEndingBeforeAnythingElse) {
    open_lobby({{"STA", "5,over,False"}, {"UA_P_0", 1}});
    // The ending comes first and the GOT pop waits behind it. The position has already been reset
    // to the first stage at this point, before the ending is closed.
    EXPECT_TRUE(shows(Qop_Pop::KIND::Ending));
    EXPECT_EQ(Prefs::get_text("STA"), "0," + stage_uid(0, 0) + ",True");
    Qop_Pop::CloseAllPops();
    run(1.f);
    EXPECT_FALSE(Prefs::has("VornEnding"));
    EXPECT_TRUE(shows(Qop_Pop::KIND::GOT));
}

TEST_F(FlowTest, TheRatingPromptComesBackUntilItIsAccepted) {
    open_lobby();
    for (const bool accepts : {false, true}) {
        Rating::CheckRating();
        VornTop::Instance()->ChangeState(VornTop::State::Prepare);
        run(1.f);
        const auto dialog = Qop_Pop::TOP_POP().as<Qop_Dialog>();
        ASSERT_TRUE(dialog);
        tap((accepts ? dialog->ok_btn : dialog->cancel_btn)->object());
        EXPECT_TRUE(run_until(is_lobby_idle, 2.f));
        // The refusal comes first because no prompt returns after an acceptance. The default of -1
        // tells a missing key from the stored 0.
        EXPECT_EQ(Prefs::get_int("[RATING]", -1), accepts ? 0 : 2);
    }
    Rating::CheckRating();
    EXPECT_FALSE(Rating::IsNeedRating());
}

TEST_F(FlowTest, ADungeonSceneOfItsOwnRevivesIntoTheTopScene) {
    define("scenes", R"(
        dungeon_top:
          children:
            backdrop: {extends: lobby_backdrop}
            ui: {extends: top_ui}
            controller: {VornTopDungeon: {hub_template: "@hub"}})");
    load_scene("dungeon_top");
    ASSERT_TRUE(reaches_page(VornView::TYPE::TOP_DUNGEON, 10.f));
    // There is no VornTop in this scene to turn to another page, so a revival here has to load the
    // top scene.
    VornTopDungeon::Instance()->ChangeState(VornTopDungeon::State::REVIVAL);
    EXPECT_TRUE(run_until([] { return Scene::name() == "vorn_top_menu"; }, 5.f));
}

}  // namespace
}  // namespace vorn
