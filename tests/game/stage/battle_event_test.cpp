/*
 * Checks how many enemies a battle event sends, when a period fires its events, and how both
 * remember their progress in `Prefs`. Events are built from short texts and report each wave to
 * the fixture through a callback, so no real enemies or fight are needed. Time passes only through
 * the calls to `run`, `runningEvent` and `runPeriod`, in whole seconds, which makes the expected
 * moments exact.
 */
#include "engine/storage/prefs.h"
#include "game/stage/battle/battle_events.h"
#include "game/stage/battle/gun_event_period.h"
#include "support/bare_field.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

class BattleEvents : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The events name their template as '@mob', so it is defined before any of them is made.
        define("templates", "mob: {}");
        make_bare_field(5);
    }

    Ref<BattleEvent> make_event(const std::string& kind, const std::string& fields) {
        const auto event = make<BattleEvent>(
            fmt::format("{{{}: {{_event_tag: rush, go_create_templates: '@mob', ex_map_idx: 4, {}}}}}", kind, fields));
        // Notes the size of each wave, including a wave of zero, which is how the cases tell an
        // empty wave from none at all.
        event->setCreateEnemyCallback({event, [this](const auto& made) { waves.push_back(std::ssize(made)); }});
        return event;
    }

    std::vector<std::ptrdiff_t> waves;
};

TEST_F(BattleEvents, CountTheirEnemiesByTheirLinkage) {
    struct Case {
        const char* kind;
        const char* fields;
        std::vector<std::ptrdiff_t> waves_of_third_run;
    };
    // `TIMES` grows with earlier runs: 4 with an increase of 1 is 4 * (1 + 2) = 12 on the third
    // run, cut to `max_create: 9`. With an increase of 0.5 and `limited_run_count: 2` the growth
    // stops one step up, at 4 * 1.5 = 6, or two waves of 3. `PEOPLES` goes by the callback's
    // share: 2 + 0.75 * (6 - 2) = 5, and a share below `create_min_factor: 0.9` gives 0.
    const Case cases[] = {
        {"BattleEventLong", "normal_rush_info: {create_one_time: 3, times_count: 4}", {3, 3, 3, 3}},
        {"BattleEventLong", "normal_rush_info: {create_one_time: 3, times_count: 1}, _limited_run_count: 2", {}},
        {"BattleEventLong",
         "_mob_linkage: TIMES, times_rush_info: {times_count_one_period: 2, default_create_one_period: 4, "
         "increase_f_per_period: 0.5, limited_run_count: 2}",
         {3, 3}},
        {"BattleEventLong", "_mob_linkage: TIMES, times_rush_info: {default_create_one_period: 4}", {}},
        {"BattleEventLong",
         "_mob_linkage: PEOPLES, peoples_rush_info: {create_min: 1, create_max: 10, times_count: 2, create_min_factor: "
         "0.5}",
         {2, 2}},
        {"BattleEventLong", "_mob_linkage: PEOPLES, peoples_rush_info: {create_min: 1, create_max: 10}", {}},
        {"BattleEventMoment", "_mob_linkage: PEOPLES, peoples_moment_info: {create_min: 2, create_max: 6}", {5}},
        {"BattleEventMoment",
         "_mob_linkage: PEOPLES, peoples_moment_info: {create_max: 6, create_min_factor: 0.9}",
         {0}},
        {"BattleEventMoment",
         "_mob_linkage: TIMES, times_moment_info: {default_create_one_period: 4, increase_f_per_period: 1, max_create: "
         "9}",
         {9}},
        {"BattleEventMoment", "normal_moment_info: {create_min: 2, create_max: 3}, ez_map_idx: 9", {}},
    };
    for (const auto& [kind, fields, expected] : cases) {
        const Ref<BattleEvent> event = make_event(kind, fields);
        event->setCreateEnemyLinkageCallback({event, [](BattleEvent::MOB_COUNT_LINKAGE) { return .75f; }});
        // Two runs already done make this the third, which is also why `_limited_run_count: 2`
        // lets nothing through.
        event->setRunCount(2);
        waves.clear();
        const bool fired = event->executeNow();
        for (int second = 0; second < 10; ++second) event->run(1.f);
        EXPECT_EQ(waves, expected) << fields;
        // A wave of zero is reported but does not count as fired.
        EXPECT_EQ(fired, !expected.empty() && expected[0] > 0) << fields;
    }
}

TEST_F(BattleEvents, APeriodFiresItsLimitOfRushesAndRemembersThem) {
    GunEventPeriod period;
    period.period_tag = "night";
    period._event_time = GunEventPeriod::EVENT_TIME::RUN_COUNT;
    period.limit_run_count = 2;
    period.period_tick = 20.f;
    period.period_max = 12.5f;
    period.event_templates_arr = {
        make_event("BattleEventLong", "total_run_tick: 3, normal_rush_info: {create_one_time: 1, times_count: 2}")};
    // Copied before `init`, so it has the same settings but none of the progress made below, as
    // after a restart.
    GunEventPeriod next_launch = period;

    period.init(false);
    std::vector<int> wave_seconds;
    for (int second = 0; second < 60; ++second) {
        period.runningEvent(1.f);
        // `resize` fills only the new places, so each wave is stamped with the second in which it
        // came and older stamps stay.
        wave_seconds.resize(waves.size(), second);
        if (!period.runPeriod(1.f)) continue;
        period.executeEvent();
        period.startNewPeriod(false);
    }
    // The first rush starts in second 0 and, as events run before the period does, is first
    // advanced in second 1, giving waves at 3 and 6. The next interval is 20 cut to 12.5, used up
    // in second 13, so its waves come at 16 and 19. The limit of 2 leaves the remaining seconds
    // empty.
    EXPECT_EQ(wave_seconds, (std::vector{3, 6, 16, 19}));
    EXPECT_EQ(Prefs::get_text("PERIOD_night"), "VC=0:T=12.5:C=2");
    EXPECT_EQ(Prefs::get_text("GETV_rush"), "VC=0:R=2");

    next_launch.init(false);
    next_launch.tryLoad();
    EXPECT_TRUE(next_launch.is_finished());
    // Deleting the period's record takes the records of its events along, here `GETV_rush`.
    EXPECT_TRUE(next_launch.deleteSaveData());
    EXPECT_FALSE(Prefs::has("GETV_rush"));
}

TEST_F(BattleEvents, ReadOnlySoundRecordsOfTheirOwnVersion) {
    // An unknown field such as X is skipped. Another version or an unreadable count is accepted
    // but leaves the run count as it was, while a record that does not begin with a readable
    // version is refused.
    const std::tuple<const char*, bool, int> records[] = {{"VC=0:X=1:R=9", true, 9},
                                                          {"VC=1:R=9", true, 3},
                                                          {"VC=0:R=x", true, 3},
                                                          {"VC=x", false, 3},
                                                          {"R=9:VC=0", false, 3}};
    const Ref<BattleEvent> event = make_event("BattleEventMoment", "");
    for (const auto& [text, accepted, runs] : records) {
        Prefs::set_text("GETV_rush", text);
        // Set anew for each record, so the 9 read from the first cannot pass for a result of the
        // next.
        event->setRunCount(3);
        EXPECT_EQ(event->load(), accepted) << text;
        EXPECT_EQ(event->run_count(), runs) << text;
    }
}

}  // namespace
}  // namespace vorn
