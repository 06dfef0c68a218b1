/*
 * Runs the local game service, adverts, notifications, analytics and settings over two folders on
 * disk. A request is not answered by the call that makes it: its callback runs in a later
 * Services::pump(), so the tests pump time before they look at answers. Opening the services again
 * over the same folders plays the part of a later run of the game. What is still known after that
 * must have come from disk.
 */
#include "engine/platform/services/services.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/services/local_adverts.h"
#include "engine/platform/services/local_analytics.h"
#include "engine/platform/services/local_game_service.h"
#include "engine/storage/disk.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using Outcome = AdvertService::Outcome;

// Gives each test its own folder. The folder is a member, so it is destroyed after TearDown() has
// closed the services that use it.
class ServicesTest : public testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override { Services::close(); }

    void restart() { Services::open(folder / "data", folder / "cloud"); }
    // Pumps in slices of 0.1 s, rounding up: 0.25 s takes three pumps.
    static void run(float seconds) {
        for (float passed = 0.f; passed < seconds; passed += 0.1f) Services::pump(0.1f);
    }

    TemporaryFolder folder;
};

TEST_F(ServicesTest, ARequestIsAnsweredOnceInALaterFrameUnlessTheServiceIsSilent) {
    const std::pair<ServiceBehaviour, std::vector<bool>> cases[] = {
        {ServiceBehaviour::ok, {true}}, {ServiceBehaviour::fail, {false}}, {ServiceBehaviour::silent, {}}};
    for (const auto& [behaviour, expected] : cases) {
        Services::set_behaviour(Services::Which::game, behaviour);
        std::vector<bool> answers;
        Services::game().sign_in([&](bool is_success) { answers.push_back(is_success); });
        Services::pump(0.1f);
        // One pump after the request is still too early for an answer, whatever the behaviour.
        EXPECT_TRUE(answers.empty());
        run(1.f);
        EXPECT_EQ(answers, expected);
    }

    // A late answer is still missing after a second. Once the behaviour is back to ok, the request
    // already waiting gets its single answer, and no second request is needed.
    Services::set_behaviour(Services::Which::game, ServiceBehaviour::late);
    std::vector<bool> answers;
    Services::game().sign_in([&](bool is_success) { answers.push_back(is_success); });
    run(1.f);
    EXPECT_TRUE(answers.empty());
    Services::set_behaviour(Services::Which::game, ServiceBehaviour::ok);
    run(1.f);
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(ServicesTest, AchievementsTheBestScoreAndTheSavedGameOutlastTheRun) {
    std::vector<std::optional<std::string>> reads;
    const auto read = [&] {
        Services::game().read_saved_game("save", [&](auto bytes) { reads.push_back(bytes); });
        run(1.f);
    };
    read();  // signed out
    // No pump separates this from the read that follows, yet the read already counts as signed in.
    Services::game().sign_in({});
    read();  // never written
    Services::game().report_progress("whole", 100.f, {});
    Services::game().report_progress("half", 50.f, {});
    Services::game().report_score("kills", 70, {});
    // A lower score reported later must not replace the 70.
    Services::game().report_score("kills", 20, {});
    Services::game().write_saved_game("save", "bytes", {});

    // Nothing is pumped between the reports above and this restart, so they have to be kept
    // without waiting for their answers.
    restart();
    Services::game().sign_in({});
    read();
    // A refused read gives nullopt and a read of a game never saved gives an empty string, so a
    // caller can tell the two apart.
    EXPECT_EQ(reads, (std::vector<std::optional<std::string>>{std::nullopt, "", "bytes"}));
    Services::game().show_achievements();
    EXPECT_EQ(Services::local_game().take_screen()->completed_achievements, std::vector<std::string>{"whole"});
    Services::game().show_leaderboard("kills");
    EXPECT_EQ(Services::local_game().take_screen()->best_score, 70);

    // A failing service still produces a screen, but one marked unavailable and without
    // achievements.
    Services::local_game().set_behaviour(ServiceBehaviour::fail);
    Services::game().show_achievements();
    const auto refused = Services::local_game().take_screen();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->is_available);
    EXPECT_TRUE(refused->completed_achievements.empty());
}

TEST_F(ServicesTest, OnlyAPlacardWatchedToTheEndFinishes) {
    AdvertService& adverts = Services::adverts(Services::AdvertProvider::first);
    std::vector<Outcome> outcomes;
    const auto show = [&] { adverts.show("gift", [&](Outcome outcome) { outcomes.push_back(outcome); }); };
    adverts.start({});
    // Closing after 3.5 s counts as finished and after 2.5 s as skipped, so the time needed lies
    // between the two.
    for (const float watched_seconds : {3.5f, 2.5f}) {
        adverts.load("gift", {});
        show();
        run(watched_seconds);
        Services::placard().close_early();
        run(4.f);
    }
    // Each load pays for one show, and this one has no load before it.
    show();  // used up
    run(1.f);
    EXPECT_EQ(outcomes, (std::vector{Outcome::finished, Outcome::skipped, Outcome::failed}));
}

// Times are passed in rather than taken from a clock. The identifiers returned by schedule() must
// still be valid in later runs, where they are used to cancel and dismiss.
TEST_F(ServicesTest, ALaterRunCanCancelOrDismissNotifications) {
    const std::chrono::local_seconds noon{std::chrono::hours(12)};
    Services::notifications().register_channel({.id = "play"});
    const auto early = Services::notifications().schedule({.channel = "play", .delivery_time = noon});
    const auto late =
        Services::notifications().schedule({.channel = "play", .delivery_time = noon + std::chrono::hours(2)});

    restart();
    // At one o'clock the notification for noon is due and the one for two is still pending, so one
    // can be dismissed and the other cancelled.
    Services::notifications().set_foreground(true, noon + std::chrono::hours(1));
    Services::notifications().cancel(*late);
    // The second restart shows that the cancellation itself was saved. The delivered notification
    // stays listed until it is dismissed.
    restart();
    ASSERT_EQ(Services::notifications().notifications().size(), 1u);
    Services::notifications().dismiss(*early);
    EXPECT_TRUE(Services::notifications().notifications().empty());
}

TEST_F(ServicesTest, TheAnalyticsFileStaysBounded) {
    Services::analytics().set_collecting(true);
    Services::analytics().log_event("start", {{"stage", "a\"b"}});
    // Read without a pump in between, so the line is written by log_event() itself. The quote
    // inside the value is escaped to keep the line valid JSON.
    EXPECT_EQ(read_small_file(folder / "data/analytics.jsonl"), "{\"event\":\"start\",\"stage\":\"a\\\"b\"}\n");
    // The names alone add up to a million bytes.
    for (int count = 0; count < 100; ++count) Services::analytics().log_event(std::string(10'000, 'x'), {});
    EXPECT_LE(std::filesystem::file_size(folder / "data/analytics.jsonl"), LocalAnalytics::file_size_limit);
}

TEST_F(ServicesTest, DamagedFilesOfTheBackEndsAreSkipped) {
    // Only the first equals sign divides name from value, as the address contains another. Spaces
    // around both and the carriage return are dropped, and a line without an equals sign is passed
    // over.
    replace_file(folder / "data/settings.txt", "# link = no\nrubbish\n link = https://example.org/?a=b \r\n");
    // The damage goes from an empty file through an array to the expected names with values of the
    // wrong type. None of it may stop the start or leave a score behind.
    for (const char* damage : {"", "[1, {}]", R"({"scores": {"kills": "many"}, "achievements": 3})"}) {
        replace_file(folder / "data/game_service.json", damage);
        replace_file(folder / "data/notifications.json", damage);
        restart();
        Services::game().sign_in({});
        Services::game().show_leaderboard("kills");
        EXPECT_EQ(Services::local_game().take_screen()->best_score, std::nullopt);
        EXPECT_TRUE(Services::notifications().notifications().empty());
    }
    EXPECT_EQ(Services::settings().get("link"), "https://example.org/?a=b");
}

TEST_F(ServicesTest, DraftsOfDeadProcessesAreClearedAtStartAndThoseOfLiveOnesKept) {
    const pid_t dead = fork();
    if (dead == 0) std::_Exit(0);
    // Reaping the child matters: until then its process number still counts as in use.
    waitpid(dead, nullptr, 0);
    const std::string live = std::to_string(getppid());
    // A draft with this process's own number is stale as well. At start the process has written
    // none yet, so it must come from an earlier one that had the same number.
    const std::filesystem::path stale[] = {folder / fmt::format("data/game_service.json.{}.new", dead),
                                           folder / fmt::format("data/notes/text.txt.{}.new", getpid()),
                                           folder / fmt::format("cloud/game_save_data.{}.new", dead)};
    // The parent process outlives the test, so its draft may still be in use. The other two names
    // carry no process number or no draft ending.
    const std::filesystem::path kept[] = {folder / ("cloud/game_save_data." + live + ".new"),
                                          folder / "data/game_service.json", folder / "data/plans.x.new"};
    for (const auto& path : stale) replace_file(path, "draft");
    for (const auto& path : kept) replace_file(path, "kept");
    restart();
    for (const auto& path : stale) EXPECT_FALSE(is_present(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(is_present(path)) << path;
}

}  // namespace
}  // namespace engine
