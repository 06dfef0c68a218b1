/*
 * Plays battle periods inside a running stage, where `battle_event_test.cpp` drives them by hand.
 * Each test starts an arena from a scene text, lets game time pass and looks at what the period
 * has put into the fight. The first one starts the same arena twice and depends on the progress
 * saved by the first visit.
 */
#include "engine/storage/prefs.h"
#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy.h"
#include "game/effects/labels/damage.h"
#include "game/ui/numbers/image_font.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using BattlePeriods = StageTest;

// A drill along the row above the player: a first interval of a second, then waves a second apart, twice as many
// on each visit.
const std::string drill = R"(with: {cast: [skeleton]}
children:
  generators/drill:
    VornBattlePeriod:
      period: {period_tag: drill, _event_time: MAINTAIN, first_start_tick: [1, 1], period_tick: 30,
               period_min: 30, period_max: 30, event_templates_arr: [rush]}
    children:
      rush:
        BattleEventLong: {_event_tag: drill_rush, go_create_templates: cast/skeleton, sx_map_idx: 2, sz_map_idx: 7,
                          ex_map_idx: 8, ez_map_idx: 7, total_run_tick: 1, _mob_linkage: TIMES,
                          times_rush_info: {times_count_one_period: 2, default_create_one_period: 2,
                                            increase_f_per_period: 1}})";

// Counts through `AiManager`, so an enemy shows up here only once it is registered as a character
// of the fight.
std::vector<Ref<Enemy>> risen() {
    std::vector<Ref<Enemy>> enemies;
    for (const Ref<GunCh> character : AiManager::Instance()->characters()) {
        if (const auto enemy = character.as<Enemy>()) enemies.push_back(enemy);
    }
    return enemies;
}

TEST_F(BattlePeriods, SendRushesIntoTheFightAndRememberThemOnTheNextVisit) {
    start_arena(drill);
    run(.9f);
    EXPECT_TRUE(risen().empty()) << "before its first interval";
    // The interval ends after 1 second and the first wave follows a second later. At 2.4 seconds
    // one enemy is there, and at 3.4 the second wave has come too: the rush of 2 is split over two
    // waves.
    run(1.5f);
    EXPECT_EQ(risen().size(), 1u) << "the first wave";
    run(1.f);
    ASSERT_EQ(risen().size(), 2u) << "the second wave";
    for (const Ref<Enemy> enemy : risen()) {
        EXPECT_NEAR(enemy->object().position().z, 2.f, .01f) << "off the line between its cells";
        EXPECT_NE(enemy->zi_act(), Enemy::ZI_ACT::NO_ACTIVE) << "not sent into the fight";
    }
    EXPECT_EQ(AiManager::Instance()->remain_ch_opponent(), 2);

    // Back again: the rush has run once before, and the period waits out what was left of its interval.
    start_arena(drill);
    // The saved interval is 30 seconds, so 29 must pass quietly. The rush then grows to 2 * (1 +
    // 1) = 4, in two waves that are both out after about 32 seconds, within the 4 allowed next.
    run(29.f);
    EXPECT_TRUE(risen().empty()) << "the interval was forgotten";
    EXPECT_TRUE(run_until([] { return risen().size() == 4u; }, 4.f)) << "the earlier run was forgotten";
    // Two more seconds show that four is the full count and not a moment on the way to more.
    run(2.f);
    EXPECT_EQ(risen().size(), 4u);
}

TEST_F(BattlePeriods, LeaveWhatIsNoEnemyToPlayByItself) {
    start_arena(R"(children:
  generators/bell:
    VornBattlePeriod:
      period: {_event_time: JUST_ONE_TIME, first_start_tick: [1, 1], event_templates_arr: [toll]}
    children:
      toll:
        BattleEventMoment:
          go_create_templates: "@toll_count_1"
          normal_moment_info: {create_min: 1, create_max: 2}
          sx_map_idx: 5
          sz_map_idx: 7
          ex_map_idx: 5
          ez_map_idx: 7)");
    // The template makes a number label instead of an enemy. The wait covers the one-second first
    // interval, and the test stops here if no label came, since the rest reads its number.
    ASSERT_TRUE(run_until([] { return static_cast<bool>(Scene::find<Damage>()); }, 2.f));
    const Ref<ImageFont> number = Scene::find<ImageFont>();
    ASSERT_TRUE(number);
    // Nothing in the test drives the label: it has to finish counting and then leave the scene on
    // its own.
    EXPECT_TRUE(run_until([&] { return number->cur_state() == ImageFont::State::Completed; }, 2.f));
    EXPECT_TRUE(risen().empty());
    EXPECT_TRUE(run_until([] { return !Scene::find<Damage>(); }, 4.f)) << "the number stayed";
}

}  // namespace
}  // namespace vorn
