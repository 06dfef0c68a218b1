/*
 * Tests burns and slows, applied either straight to a debuff object or through enemies standing in
 * an arena. The burn's expected damage and lifetime are read from the tuning table, while the
 * slow's are written out. The last test empties that table, so this must come after the checks
 * that rely on it.
 */
#include "game/combat/debuffs/vorn_debuff_flame.h"
#include "game/combat/debuffs/vorn_debuff_manager.h"
#include "game/combat/debuffs/vorn_debuff_slow.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

using DebuffTest = CombatTest;

TEST_F(DebuffTest, ABurnStacksToItsLimitAndEndsAfterTheLastHit) {
    start_arena();
    const auto tuning = VornDebuffManager::tuning_of(VornDebuff::KIND::Flame).as<VornFlameDebuffInfo>();
    const auto dummy = add_dummy({2.f, 0.f, 0.f});
    const auto burn = std::make_shared<VornDebuff_Flame>();
    for (int hit = 0; hit < 5; ++hit) ASSERT_TRUE(burn->ApplyDebuffNow(nullptr, .001f, dummy));
    burn->decrease_remain_Time(1.f);
    // A sixth hit with power 9 renews the full lifetime, but the damage stays at the fifth factor
    // times the first power, .001.
    burn->ApplyDebuffNow(nullptr, 9.f, dummy);
    EXPECT_FLOAT_EQ(burn->apply_damage(), tuning->arr_damage_multiply[4] * .001f);
    EXPECT_EQ(burn->remain_time(), tuning->max_Lifetime);

    EXPECT_EQ(burn->decrease_remain_Time(tuning->max_Lifetime), VornDebuff::DecreaseResult::OffNow);
    run(.5f);
    EXPECT_EQ(dummy->stats->hp().GetRate(), 1.f);
}

TEST_F(DebuffTest, BurnsTakeTurnsAndOneWhoseCarrierIsGoneIsDropped) {
    start_arena();
    std::vector<Ref<Enemy>> dummies;
    for (const float x : {-3.f, -1.f, 1.f, 3.f}) {
        dummies.push_back(add_dummy({x, 0.f, 3.f}));
        dummies.back()->BurnNow(.001f);
    }
    // The pick comes before the destruction, because it needs the uid of a living enemy.
    registry()->pickAi(dummies[1]->uid());
    destroy(dummies[1]->object());
    const auto scorched = [&] {
        return std::ranges::count_if(dummies, [](Ref<Enemy> one) { return one && one->stats->hp().GetRate() < 1.f; });
    };

    // Three carriers are left, and the count rises by one at each check: 1, 2, 3.
    step(2);
    EXPECT_EQ(scorched(), 1);
    run(.15f);
    EXPECT_EQ(scorched(), 2);
    run(.15f);
    EXPECT_EQ(scorched(), 3);
}

TEST_F(DebuffTest, ASlowDeepensToItsLimitAndTakesItsEffectWithIt) {
    start_arena();
    const Ref<Object> pivot = Object::create();
    VornDebuff_Slow slow;
    // The fourth hit is still accepted, though the count reads 3, and all hits share one child.
    for (int hit = 0; hit < 4; ++hit) ASSERT_TRUE(slow.ApplyDebuffNow(pivot));
    EXPECT_EQ(slow.cur_num_duplicate(), 3);
    EXPECT_FLOAT_EQ(slow.cur_slow_factor(), .62f);
    EXPECT_EQ(pivot->child_count(), 1);
    slow.decrease_remain_Time(60.f);
    step();
    EXPECT_EQ(pivot->child_count(), 0);

    hub()->debuff_manager->debuff_infoes.clear();
    EXPECT_FALSE(VornDebuff_Slow().ApplyDebuffNow(pivot));
}

}  // namespace
}  // namespace vorn
