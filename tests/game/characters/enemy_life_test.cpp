/*
 * Follows enemies through their lives, from rising or waking to the moment nothing of them is
 * left. Each test builds a small arena from YAML, moves or hurts the player and the enemy, and
 * lets time run until an act, a drop or a removal shows. One suite puts each listed enemy through
 * the same full course, and another repeats two endings for those that blow themselves up. The AI
 * and weapon managers are asked at the end whether they still hold anything.
 */
#include "enemy_test.h"
#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy_skeleton.h"
#include "game/combat/weapons/weapon_manager.h"

namespace vorn {
namespace {

// The parameter is the name of the YAML template that the arena's enemy extends.
class EveryEnemy : public EnemyTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryEnemy, RisesHuntsHurtsDiesDropsAndLeavesNothing) {
    const Ref<Enemy> enemy = start_with(fmt::format("extends: {}, position: [2.2, 0, 0]", GetParam()));
    enemy->setOnEarth();
    run(.3f);
    EXPECT_LT(enemy->object().local_scale().y, .9f);
    ASSERT_TRUE(run_until([&] { return enemy->zi_act() != Act::ON_EARTH; }, 1));
    EXPECT_TRUE(is_near(enemy->object().local_scale(), Vec3(1.f)));

    ASSERT_TRUE(run_until(player_is_hurt, 20));

    move_player({-4, 0, -4});
    // An enemy may already have died by its own blast while hurting the player. That has to be
    // noted before the kill, because such a death yields no XP.
    const bool blew_itself_up = enemy->is_die();
    kill(enemy);
    ASSERT_TRUE(enemy->is_die());
    EXPECT_FALSE(enemy->isEnableTargetting());
    // A second death is refused, so the fall and the drops cannot be started twice.
    EXPECT_FALSE(enemy->goDie(0, 1, 0));
    run(1);
    EXPECT_EQ(has_dropped(VornItem::KIND::XP), !blew_itself_up);

    // Killing the chariot sets its rider free as an enemy of its own, so whoever is still found is
    // killed too before the arena can become empty.
    for (const Ref<Enemy> rider : Scene::find_all<Enemy>()) kill(rider);
    EXPECT_TRUE(run_until([] { return Scene::find_all<Enemy>().empty(); }, 12));
    EXPECT_EQ(AiManager::Instance()->remain_ch_opponent(), 0);
    // Nor a shot or a rolling bomb of it.
    EXPECT_TRUE(run_until([] { return WeaponManager::Instance()->live_bullets().empty(); }, 8));
    // The one character left is the player.
    EXPECT_EQ(AiManager::Instance()->characters().size(), 1u);
    EXPECT_EQ(AiManager::Instance()->box_count(), 0);
}

// The template names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryEnemy,
                         testing::Values("skeleton", "skeleton_archer", "skeleton_mage", "skeleton_dasher",
                                         "skeleton_ninja", "skeleton_shielded", "skeleton_speeder", "skeleton_headless",
                                         "skeleton_patrol", "zombie", "zombie_limper", "zombie_runner", "zombie_boom",
                                         "bomber", "chariot", "boss", "dealer"),
                         [](const auto& test) { return test.param; });

TEST_F(EnemyTest, AGroupWakesTogetherAndOthersSleepOn) {
    start_arena(R"(
children:
  runner/near: {extends: skeleton, with: {wake: 1}, position: [3, 0, 0], EnemySkeleton: {_ai_group: 7}}
  runner/mate: {extends: zombie, with: {wake: 1}, position: [-4, 0, 4], EnemyZombie: {_ai_group: 7}}
  runner/stranger: {extends: bomber, with: {wake: 1}, position: [-4, 0, -4]})");
    // The arena is started directly here, so the zombie has not been through the finishing that
    // start_with includes.
    finish_zombie(named<Enemy>("mate"));
    run(1);
    EXPECT_EQ(named<Enemy>("near")->zi_act(), Act::NO_ACTIVE);

    // The player now stands 0.8 from the near skeleton, within its wake range of 1. The mate and
    // the stranger are both about 7.4 away, so only the shared group 7 can have woken the mate.
    move_player({2.2f, 0, 0});
    run(.5f);
    EXPECT_NE(named<Enemy>("near")->zi_act(), Act::NO_ACTIVE);
    EXPECT_EQ(named<Enemy>("mate")->zi_act(), Act::PURSUIT);
    EXPECT_EQ(named<Enemy>("stranger")->zi_act(), Act::NO_ACTIVE);
}

TEST_F(EnemyTest, AGuardGoesHomeUntouchableAndHeals) {
    const Ref<Enemy> guard = start_with(R"(extends: skeleton, position: [3, 0, 0], EnemySkeleton: {area_checker: .},
        AreaChecker: {check_type: RECT, origin_coord: [2, 0, 0], check_r: [2.5, 1, 2]})");
    hit(guard, .5f);
    run(2);
    // Six units from the centre of the guarded area, well past its 2.5. The guard must then go
    // home faster than its usual speed, and fall asleep there with full hit points.
    move_player({-4, 0, 0});
    ASSERT_TRUE(enters(guard, Act::RETURN_to_MY_POSITION, 1));
    EXPECT_FALSE(guard->isEnableTargetting());
    EXPECT_GT(guard->moving_v(), guard->getOriginalSpeed());

    ASSERT_TRUE(enters(guard, Act::NO_ACTIVE, 4));
    EXPECT_TRUE(is_near(guard->object().position(), {3, 0, 0}));
    EXPECT_EQ(hit_points(guard), guard->stats->max_hp());
}

TEST_F(EnemyTest, GoingUndergroundLeavesNoLoot) {
    const Ref<Enemy> zombie = start_with("extends: zombie, position: [4, 0, 4], EnemyZombie: {life_tick: 2}");
    EXPECT_FALSE(zombie->is_lifetime_over());
    run(2.1f);
    ASSERT_TRUE(zombie->is_lifetime_over() && zombie->IsEnableToGoUnderEarth());
    zombie->setToGoUnderEarth();
    // Sinking takes between 2.1 and 2.4 s: the zombie is still there and flattened after the first
    // run, and gone after the second.
    run(2.1f);
    EXPECT_LT(zombie->object().local_scale().y, 1.f);
    run(.3f);
    EXPECT_FALSE(zombie);
    EXPECT_FALSE(has_dropped(VornItem::KIND::XP));
}

TEST_F(EnemyTest, RageIsCappedNowAndKeptByLaterSpecs) {
    const Ref<Enemy> skeleton = start_with("extends: skeleton, with: {speed: 1}, position: [4, 0, 4]");
    // The speed of 1 doubled would be 2, but the second argument holds it to 1.5 for now. Setting
    // the spec again keeps the factor without that cap and gives 2.
    skeleton->RageNow(2, 1.5f);
    EXPECT_FLOAT_EQ(skeleton->moving_v(), 1.5f);
    skeleton->setSpec();
    EXPECT_FLOAT_EQ(skeleton->moving_v(), 2.f);
}

TEST_F(EnemyTest, ThePauseFreezesItAndABurnStopsIt) {
    const Ref<Enemy> skeleton = start_with("extends: skeleton, with: {hp: 50}, position: [4, 0, 4]");
    ASSERT_TRUE(run_until([&] { return skeleton->state() == GunCh::STATE::MOVE; }, 1));
    GameControl::pause_in_game = true;
    const Vec3 place = skeleton->object().position();
    run(.5f);
    EXPECT_EQ(skeleton->object().position(), place);

    // The flag is static and would hold up the burn as well, so it is cleared first.
    GameControl::pause_in_game = false;
    skeleton->BurnNow(.01f);
    EXPECT_EQ(skeleton->zi_act(), Act::HESITATE);
    EXPECT_TRUE(run_until([&] { return !skeleton->searchDebuff(VornDebuff::KIND::Flame); }, 8));
}

// Reuses the parameter of its base under a suite name of its own, so the full course above is not
// repeated for these enemies.
class SelfDestroyer : public EveryEnemy {};

TEST_P(SelfDestroyer, StillDropsTheKeyAsTheLastOpponent) {
    const Ref<Enemy> enemy =
        start_with(fmt::format("extends: {}, position: [2, 0, 0]", GetParam()), "with: {key_drop: ZOMBIE_DROP}");
    ASSERT_TRUE(run_until([&] { return distance_to_player(enemy) < .8f; }, 10));
    // Time for the enemy to begin its own end. The player then leaves, and since the test never
    // kills it, the death awaited below is its own doing.
    run(.7f);
    move_player({-4, 0, 0});
    ASSERT_TRUE(run_until([&] { return enemy->is_die(); }, 3));
    run(1);
    EXPECT_FALSE(player_is_hurt());
    EXPECT_TRUE(has_dropped(VornItem::KIND::CLEAR_KEY));
}

TEST_P(SelfDestroyer, DoesNotExplodeOnceKilled) {
    const Ref<Enemy> enemy = start_with(fmt::format("extends: {}, position: [2, 0, 0]", GetParam()));
    ASSERT_TRUE(run_until([&] { return distance_to_player(enemy) < .8f; }, 10));
    run(.7f);
    // Same moment as in the test before, but the player stays close, so a blast after the kill
    // would show as lost hit points.
    kill(enemy);
    run(3);
    EXPECT_FALSE(player_is_hurt());
}

INSTANTIATE_TEST_SUITE_P(Shipped, SelfDestroyer, testing::Values("bomber", "zombie_boom"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vorn
