/*
 * Checks the random tables behind drops, stage rewards and the lucky reel, and the level values
 * that grow with the mission clock. Most tests force the outcome with weights of 0 or 100 or with
 * a single usable entry; one test counts many draws instead. Drop tables are read through drain,
 * which rolls afresh and walks the result to its end.
 */
#include "game/ai/loot/lucky_table.h"
#include "game/ai/loot/stage_clear_reward_info.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

using KIND = VornItem::KIND;
using Drops = std::vector<std::pair<KIND, int>>;
using LootTest = EngineTest;

// init() makes a new roll, so draining the same table twice gives independent drops. The walk ends
// at the first null item, and quantity is filled in by the call that returns the item.
Drops drain(VornDropper& table) {
    Drops drops;
    int quantity = 0;
    table.init();
    for (auto item = table.GetDropFirst(quantity); item; item = table.GetDropNext(quantity)) {
        drops.emplace_back(item->item_kind, quantity);
    }
    return drops;
}

// The first pick has weight 100 and so leaves no chance to the entry after it. In each_drop_info
// the entry without an item is skipped and does not end the walk, or the last coin would be lost.
// An empty quantity gives 1 at both levels, and the gems stay at 2.
TEST_F(LootTest, ADropIsExperienceThenOnePickThenEveryRollAndGrowsWithTheLevel) {
    const auto table = make<AutoVornDropper>(R"(
        AutoVornDropper:
          drop_xp: {dice: 100, drop_item: "@pickup_xp", quantity: [10, 11]}
          drop_info: [{dice: 100, drop_item: "@pickup_gem", quantity: [2, 2]}, {dice: 50, drop_item: "@pickup_hp"}]
          each_drop_info:
            - {dice: 0, drop_item: "@pickup_hp", quantity: []}
            - {dice: 100, drop_item: "@pickup_coin", quantity: [10, 11]}
            - {dice: 100}
            - {dice: 100, drop_item: "@pickup_coin", quantity: []})");
    table->SetTargetLevel(8);
    EXPECT_EQ(drain(*table), (Drops{{KIND::XP, 10}, {KIND::GEM, 2}, {KIND::COIN, 10}, {KIND::COIN, 1}}));
    table->SetTargetLevel(27);
    EXPECT_EQ(drain(*table), (Drops{{KIND::XP, 16}, {KIND::GEM, 2}, {KIND::COIN, 25}, {KIND::COIN, 1}}));
}

// The weights 10 and 30 are not scaled up to fill the whole: 60 percent of the defeats drop
// nothing. Of 2000 draws about 200 and 600 are expected, and the margins are more than three
// standard deviations wide.
TEST_F(LootTest, PickWeightsArePercentages) {
    const auto table = make<VornDropper>(R"(
        VornDropper:
          drop_info: [{dice: 10, drop_item: "@pickup_gem", quantity: []}, {dice: 30, drop_item: "@pickup_coin", quantity: []}])");
    std::map<KIND, int> counts;
    for (int defeat = 0; defeat < 2000; ++defeat) {
        for (const auto& [kind, quantity] : drain(*table)) counts[kind] += quantity;
    }
    EXPECT_NEAR(counts[KIND::GEM], 200, 50);
    EXPECT_NEAR(counts[KIND::COIN], 600, 80);
}

TEST_F(LootTest, AnAutoLevelGrowsWithTheMissionClock) {
    const auto level = make<AutoStageLevelInfo>("AutoStageLevelInfo: {target_skill_level: 9, attack_f_max: 0.3}");
    GameControl::pass_time_normalize = .5f;
    EXPECT_FLOAT_EQ(level->GetAttack(), .4f);
    EXPECT_FLOAT_EQ(level->GetHP(), 2.f);
    // The new factor counts at the next GetHP, with the clock unchanged and no further set-up.
    level->hp_f_max = 2.f;
    EXPECT_FLOAT_EQ(level->GetHP(), 3.f);
}

TEST_F(LootTest, EntriesWithoutWeightNeverComeUp) {
    const auto rewards =
        make<StageClearRewardInfo>("StageClearRewardInfo: {dice_info: [{}, {dice: 1, quantity: [7]}]}");
    EXPECT_EQ(rewards->DiceRandomReward()->GetQuantity(), 7);
    // With no weight left in the table the draw gives null, not the first or last entry.
    rewards->dice_info[1].dice = 0;
    EXPECT_FALSE(rewards->DiceRandomReward());

    const auto reel =
        make<LuckyTable>("LuckyTable: {reel_data: [{item: 1, rate: 99, enable: false}, {item: 2, rate: 1}]}");
    // The pick is stored and GetReelItem reads it, so the table must be picked again after a
    // change. A disabled entry loses its rate of 99 entirely, and with none enabled the item is
    // -1.
    reel->PickReelTable();
    EXPECT_EQ(reel->GetReelItem(), 2);
    reel->reel_data[1].enable = false;
    reel->PickReelTable();
    EXPECT_EQ(reel->GetReelItem(), -1);
}

}  // namespace
}  // namespace vorn
