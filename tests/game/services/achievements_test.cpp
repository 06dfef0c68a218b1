/*
 * Checks how kills, lessons and purchases become achievements, how their rewards are paid, and
 * which analytics events get through. The tests share their state through the saved preferences:
 * the kill total under "[K_Z_Num]" and one "UA_P_" key for each unlocked reward that waits to be
 * paid. A report goes to the game service, which must be signed in, and the frames stepped after
 * it let the answer arrive before the key is looked for. The lobby then pays the waiting rewards
 * and erases their keys.
 */
#include "engine/platform/services/local_analytics.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/overlay/record_sheet.h"
#include "support/lobby_test.h"

namespace vorn {
namespace {

using IDX = UserAchieve::IDX;
using AchievementsTest = LobbyTest;

TEST_F(AchievementsTest, EachConfirmedReportUnlocksOneKillAchievement) {
    // 990 + 10 = 1000 kills are enough for all three achievements, yet without a sign-in only the
    // total is stored.
    boot({{"[K_Z_Num]", 990}});
    GameCenterManager::AddKillZombies(10);  // not signed in
    step(10);
    EXPECT_EQ(Prefs::get_int("[K_Z_Num]"), 1000);
    EXPECT_EQ(UserAchieve::GetPendingReward(), IDX::None);

    sign_in();
    for (const char* key : {"UA_P_0", "UA_P_1", "UA_P_2"}) {
        EXPECT_FALSE(Prefs::has(key));
        // Adding no kills still reports the stored total, and each round unlocks just the next
        // achievement. The check before it shows that the round before did not unlock two.
        GameCenterManager::AddKillZombies(0);
        step(10);
        EXPECT_EQ(Prefs::get_int(key), 1);
    }
}

TEST_F(AchievementsTest, EachKillAchievementWaitsForItsWholeCount) {
    // The totals run 49, 50, 99, 100, 999 and 1000, so each threshold is met from one kill below
    // and then exactly.
    boot({{"[K_Z_Num]", 48}});
    sign_in();
    const std::pair<int, std::vector<std::string>> kills_then_unlocked[] = {{1, {}},
                                                                            {1, {"UA_P_0"}},
                                                                            {49, {"UA_P_0"}},
                                                                            {1, {"UA_P_0", "UA_P_1"}},
                                                                            {899, {"UA_P_0", "UA_P_1"}},
                                                                            {1, {"UA_P_0", "UA_P_1", "UA_P_2"}}};
    for (const auto& [kills, unlocked] : kills_then_unlocked) {
        GameCenterManager::AddKillZombies(kills);
        step(10);
        SCOPED_TRACE(Prefs::get_int("[K_Z_Num]"));
        std::vector<std::string> found;
        for (const char* key : {"UA_P_0", "UA_P_1", "UA_P_2"}) {
            if (Prefs::has(key)) found.push_back(key);
        }
        EXPECT_EQ(found, unlocked);
    }
}

TEST_F(AchievementsTest, PendingRewardsArePaidInTurnAtTheLobby) {
    open_lobby({{"UA_P_2", 1}, {"UA_P_0", 1}});
    EXPECT_EQ(std::pair(count(Item::COIN), count(Item::GEM)), std::pair(50, 0));
    // A reward is already counted while its pop is open. Closing the first pop brings the second,
    // so the ten gems come only now.
    dismiss_pop();
    EXPECT_EQ(std::pair(count(Item::COIN), count(Item::GEM)), std::pair(50, 10));
    dismiss_pop();
    EXPECT_TRUE(is_lobby_idle());
    // A key left behind would have its reward paid again on a later visit.
    EXPECT_FALSE(Prefs::has("UA_P_0") || Prefs::has("UA_P_2"));
}

TEST_F(AchievementsTest, ALessonsGemIsPaidOnceAndOnlyWithTheService) {
    open_lobby();
    // Works whether or not a reward pop opens, and waits for an idle lobby before counting, so a
    // late payment is not missed.
    const auto finish_lesson = [] {
        VornTop::Instance()->JustUnlock_n_RewardRightNow(IDX::NEWBIE_CLEAR);
        run(1.5f);
        if (Qop_Pop::TOP_POP()) dismiss_pop();
        EXPECT_TRUE(run_until(is_lobby_idle, 2.f));
        return count(Item::GEM);
    };
    EXPECT_EQ(finish_lesson(), 0);
    sign_in();
    EXPECT_EQ(finish_lesson(), 1);
    // Neither another sign-in nor another finish adds a second gem.
    sign_in();
    EXPECT_EQ(finish_lesson(), 1);
}

TEST_F(AchievementsTest, ARefusedUnlockIsTriedAgainAndThenShowsOnTheSheet) {
    open_lobby();
    sign_in();
    // The refused attempt must leave no key, or the reward would count as earned and the second
    // attempt would prove nothing.
    for (const auto behaviour : {ServiceBehaviour::fail, ServiceBehaviour::ok}) {
        Services::set_behaviour(Services::Which::game, behaviour);
        UserAchieve::CheckWeaponStore();
        step(10);
        EXPECT_EQ(Prefs::has("UA_P_4"), behaviour == ServiceBehaviour::ok);
    }

    GameCenterManager::ShowAchievement();
    run(0.5f);
    std::string marks;
    for (const auto row : Scene::find_all<RecordRow>()) marks += row->reached_mark->is_active() ? 'x' : '.';
    // The fifth of seven rows is marked, which is UA_P_4 counted from zero.
    EXPECT_EQ(marks, "....x..");
    dismiss_pop();
    EXPECT_FALSE(Qop_Pop::TOP_POP());
}

TEST_F(AchievementsTest, AnalyticsDropEventsUntilTheServiceIsReady) {
    FireBase_Analytics::StartFirebase();
    // Sent before any frame has passed, this event is dropped and not queued: after three steps
    // only the later one is in the log, with the level joined to the skill's name.
    FireBase_Analytics::startStage("early");
    step(3);
    FireBase_Analytics::SkillLevelUp("Aim", 3);
    EXPECT_EQ(Services::local_analytics().recent_lines(),
              std::deque<std::string>{R"({"event":"skill_level_up","skill":"Aim 3"})"});
}

}  // namespace
}  // namespace vorn
