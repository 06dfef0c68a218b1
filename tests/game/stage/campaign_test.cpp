/*
 * Plays the whole campaign through the hub's sector manager, then asks it for positions that do
 * not exist and counts the rooms between themed ones. The arena that opens each test is no
 * scenario stage, so a clear counts only once the current stage has been set to the one the
 * campaign is waiting for. Progress is read both from the manager and from the saved "STA" text,
 * which pins down the form of the save as well as the rules.
 */
#include "engine/storage/prefs.h"
#include "game/services/saves/user_data_manager.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using Result = VornSectorManager::ClearResult;

class Campaign : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        start_arena();
    }
    static Ref<VornSectorManager> campaign() { return hub()->sector_manager; }
    // Setting the target stage as the current one first is what makes the clear count. Each call
    // then moves the target on.
    static Result clear_next_stage() {
        campaign()->setCurrentStageBySceneName(campaign()->GetTargetSenarioStageName());
        return campaign()->clearStageAndSetToNext();
    }
};

TEST_F(Campaign, RunsThroughEveryStageIntoTheSecondPass) {
    EXPECT_EQ(campaign()->clearStageAndSetToNext(), Result::IsNot_Scenario);
    EXPECT_EQ(clear_next_stage(), Result::Next_Stage);
    EXPECT_EQ(Prefs::get_text("STA"), "0,crypts,False");
    EXPECT_EQ(campaign()->GetUserSeeTargetSenarioStage(), "Stage 1-2");
    EXPECT_TRUE(campaign()->IsClear(false, SectorKind::BEGIN_00, 0));
    EXPECT_FALSE(campaign()->IsClear(false, SectorKind::BEGIN_00, 1));
    EXPECT_FALSE(campaign()->IsClear(true, SectorKind::BEGIN_00, 0));

    // The first sector is entered without a Next_Sector, hence the 1: three sectors would give two
    // such results and a count of 3.
    std::size_t sectors_entered = 1;
    for (Result result = clear_next_stage(); result != Result::Next_Ending; result = clear_next_stage()) {
        ASSERT_NE(result, Result::IsNot_Scenario);
        EXPECT_FALSE(VornSectorManager::LoadEndingShow());
        if (result == Result::Next_Sector) ++sectors_entered;
    }
    EXPECT_EQ(sectors_entered, campaign()->sector_info.size());
    EXPECT_EQ(Prefs::get_text("STA"), "0,lychgate,True");
    EXPECT_EQ(Prefs::get_int("VornEnding"), 99);
    // The same question gave true after the first clear; the second pass starts with nothing
    // cleared.
    EXPECT_FALSE(campaign()->IsClear(false, SectorKind::BEGIN_00, 0));
}

TEST_F(Campaign, PositionsOutsideTheTablesGiveNothing) {
    for (const auto& [sector, stage] : {std::pair(5, 0), {-1, 0}, {0, 99}, {0, -1}}) {
        EXPECT_EQ(campaign()->GetStageStringUID(sector, stage), "");
        EXPECT_EQ(campaign()->GetUserSeeSenarioStage(sector, stage, false), "");
    }
    EXPECT_EQ(campaign()->GetStageNumber(5, "crypts"), -1);
    EXPECT_EQ(campaign()->GetStageNumber(0, "gone"), -1);
    EXPECT_EQ(campaign()->GetStageNumber(0, "crypts"), 1);

    // This text lacks the three fields of a real save, so after reloading no scenario stage is
    // current and a clear is turned away.
    Prefs::set_text("STA", "0F");
    UserDataManager::Instance()->LoadAllFromDisk();
    campaign()->setCurrentStage();
    EXPECT_FALSE(campaign()->IsCurrent_ScenarioStage());
    EXPECT_EQ(campaign()->clearStageAndSetToNext(), Result::IsNot_Scenario);
}

TEST_F(Campaign, EveryThirdRoomIsThemedWhenTheTermIsTwo) {
    campaign()->theme_info._min_term = campaign()->theme_info._max_term = -1;
    EXPECT_FALSE(campaign()->CheckTurn_N_Set_Theme());
    campaign()->theme_info._min_term = campaign()->theme_info._max_term = 2;
    // A term of 2 lets two plain rooms pass: rooms 1 and 2 give false, 3 gives true, and the count
    // starts over towards 6.
    for (int room = 1; room <= 6; ++room) EXPECT_EQ(campaign()->CheckTurn_N_Set_Theme(), room % 3 == 0) << room;
    EXPECT_TRUE(Scene::exists(campaign()->GetTargetThemeStageName()));
    campaign()->SetCurrentSubStage(0);
    EXPECT_FALSE(campaign()->IsRunningTheme());
}

}  // namespace
}  // namespace vorn
