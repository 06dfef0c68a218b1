/*
 * Checks the special behaviour of single enemy kinds, one or two tests for each. Most begin with
 * one enemy in an arena, provoke it with a hit worth a share of its full hit points or with a
 * nearby player, and then wait for an act, a speed or a shot. Speeds are compared with the enemy's
 * own original speed or worked out from the numbers in the YAML. The last test samples bones frame
 * by frame to tell the walks of three zombies apart.
 */
#include "enemy_test.h"
#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy_chariot.h"
#include "game/characters/enemies/enemy_skeleton_dealer.h"
#include "game/characters/procedural/gun_ani.h"
#include "game/combat/bullets/direct_rolling_bullet.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/ui/numbers/img_num_bars.h"

namespace vorn {
namespace {

using EnemyTricks = EnemyTest;

TEST_F(EnemyTricks, TheDasherChargesStunsAndThrowsThePlayer) {
    const Ref<Enemy> dasher = start_with("extends: skeleton_dasher, position: [2, 0, 0], rotation: [0, -90, 0]");
    // A tenth of its hit points is enough to set off the dash without endangering the dasher. It
    // already faces the player, who is thrown along the dash, towards negative x.
    hit(dasher, .1f);
    ASSERT_EQ(dasher->zi_act(), Act::DASH);
    run(.5f);
    EXPECT_FALSE(player_is_hurt()) << "it gives warning";
    ASSERT_TRUE(run_until(player_is_hurt, 1));
    EXPECT_EQ(player()->state(), GunCh::STATE::STUCK_IN);
    run(.3f);
    EXPECT_LT(player()->object().position().x, -.3f);

    ASSERT_TRUE(enters(dasher, Act::PURSUIT, 2));
    // The same hit that started the first dash must not start another so soon.
    hit(dasher, .1f);
    EXPECT_NE(dasher->zi_act(), Act::DASH) << "it rests between two dashes";
}

TEST_F(EnemyTricks, TheNinjaVanishesAndDropsBesideThePlayer) {
    const Ref<Enemy> ninja = start_with("extends: skeleton_ninja, position: [4, 0, 4]");
    ASSERT_TRUE(enters(ninja, Act::NINJA, 1));
    EXPECT_FALSE(ninja->isEnableTargetting());
    // While vanished it cannot be targeted, so becoming a target again marks its landing.
    ASSERT_TRUE(run_until([&] { return ninja->isEnableTargetting(); }, 5));
    EXPECT_LT(distance_to_player(ninja), .8f);
}

TEST_F(EnemyTricks, AHitRaisesTheShieldForAWhile) {
    const Ref<Enemy> knight = start_with("extends: skeleton_shielded, position: [4, 0, 4]");
    hit(knight, .1f);
    EXPECT_TRUE(knight->isShieldUp());
    run(1.5f);
    // By now the first shield has run out, and this hit comes too early to raise a new one.
    hit(knight, .1f);
    EXPECT_FALSE(knight->isShieldUp());
}

TEST_F(EnemyTricks, AShieldDoesNotStayOnTheCorpse) {
    const Ref<Enemy> knight = start_with("extends: skeleton_shielded, position: [4, 0, 4]");
    hit(knight, .1f);
    // Without this check the last line would also pass if the bubble had never been there.
    ASSERT_TRUE(knight->object().find_descendant("bubble"));
    kill(knight);
    run(.1f);
    ASSERT_TRUE(knight->is_die());
    EXPECT_FALSE(knight->object().find_descendant("bubble"));
}

TEST_F(EnemyTricks, TheSpeederSprintsAndPantsOnceHit) {
    const Ref<Enemy> speeder = start_with("extends: skeleton_speeder, position: [4, 0, 4]");
    hit(speeder, .1f);
    // One hit sets off both phases: more than twice its own speed at 0.2 s, then slower than its
    // own speed at 1.2 s.
    run(.2f);
    EXPECT_GT(speeder->moving_v(), 2 * speeder->getOriginalSpeed());
    run(1);
    EXPECT_LT(speeder->moving_v(), speeder->getOriginalSpeed());
}

TEST_F(EnemyTricks, TheHeadlessOneRushesForASecondAndNoLonger) {
    const Ref<Enemy> headless = start_with("extends: skeleton_headless, with: {wake: 9}, position: [4, 0, 4]");
    // This hit costs it the skull and makes it hesitate. The smaller one after it starts the rush,
    // and the two together take only half its hit points, so it lives to slow down again.
    hit(headless, .4f);
    EXPECT_FALSE(headless->object().find_descendant("skull")->is_active());
    EXPECT_EQ(headless->zi_act(), Act::HESITATE);

    ASSERT_TRUE(enters(headless, Act::PURSUIT, 4));
    hit(headless, .1f);
    EXPECT_GT(headless->moving_v(), 4 * headless->getOriginalSpeed());
    ASSERT_TRUE(enters(headless, Act::HESITATE, 1.5f));
    ASSERT_TRUE(enters(headless, Act::PURSUIT, 2));
    EXPECT_FLOAT_EQ(headless->moving_v(), headless->getOriginalSpeed());
}

TEST_F(EnemyTricks, ThePatrolKeepsToItsRouteAndFiresAtWhoComesNear) {
    const Ref<EnemySkeleton> patrol = start_with<EnemySkeleton>(
        "extends: skeleton_patrol, position: [4, 0, 4], PatrolAI: {arr_move_position: [[4, 0, 4], [4, 0, 2.5]]}");
    // Within 0.2 of a point counts as reached, as the patrol need not stop exactly on it.
    const auto reaches = [&](Vec3 place) {
        return run_until([&] { return glm::distance(patrol->object().position(), place) < .2f; }, 8);
    };
    EXPECT_TRUE(reaches({4, 0, 2.5f}));
    EXPECT_TRUE(reaches({4, 0, 4}));
    // From the route the player is at least 4.7 away and is left alone. The next position is 1.5
    // to 1.8 from it, which draws fire; once the player is far off, the patrol takes up its route
    // again.
    EXPECT_FALSE(player_is_hurt());

    move_player({2.5f, 0, 3});
    EXPECT_TRUE(run_until(player_is_hurt, 5));
    move_player({-4, 0, -4});
    EXPECT_TRUE(reaches({4, 0, 2.5f}));
}

TEST_F(EnemyTricks, AFanSharesThePowerOfItsRound) {
    const Ref<Enemy> mage = start_with(R"(extends: skeleton_mage, with: {count: 2}, position: [2, 0, 0],
        children: {weapon: {JustShotInfo: {num_in_one_bullet: 3, angle: 30}}})");
    ASSERT_TRUE(run_until([] { return !WeaponManager::Instance()->live_bullets().empty(); }, 5));
    const auto bullets = WeaponManager::Instance()->live_bullets();
    ASSERT_EQ(bullets.size(), 3u);
    EXPECT_TRUE(is_near(bullets[1]->object().forward(), axis::left, .01f));
    // Three bullets share 30 degrees in steps of 10, so the outer two are 20 apart and the middle
    // one flies straight at the player.
    EXPECT_NEAR(angle_between(bullets[0]->object().forward(), bullets[2]->object().forward()), 20, .1f);
    // The power is divided by the count of 2 and by the 3 bullets of the fan, hence a sixth for
    // each.
    EXPECT_FLOAT_EQ(bullets[0]->getPower(GPT::POWER::HP)->flt, mage->getPower() / 6);
}

TEST_F(EnemyTricks, TheChariotTurnsRollsABombAndDropsItsRider) {
    const Ref<EnemyChariot> chariot =
        start_with<EnemyChariot>("extends: chariot, position: [2, 0, 0], rotation: [0, 90, 0]");
    const Ref<EnemySkeleton> rider = chariot->object().get_in_children<EnemySkeleton>();
    // While it rides, the AI manager does not know the rider. It is found there only after the
    // chariot dies and the rider has come down to the ground.
    EXPECT_FALSE(AiManager::Instance()->searchAI(rider->uid()));

    // The chariot starts out facing away from the player and has to turn before it can roll a
    // bomb.
    run(.8f);
    EXPECT_FALSE(Scene::find<DirectRollingBullet>()) << "it is still turning";
    ASSERT_TRUE(run_until([] { return static_cast<bool>(Scene::find<DirectRollingBullet>()); }, 2));
    EXPECT_FLOAT_EQ(Scene::find<DirectRollingBullet>()->boom_info.power, chariot->getPower() * chariot->boom_attack_f);

    hit(chariot, .5f);
    EXPECT_EQ(chariot->zi_act(), Act::DASH);
    kill(chariot);
    ASSERT_TRUE(run_until([&] { return rider->object().position().y == 0.f; }, 2));
    EXPECT_EQ(AiManager::Instance()->searchAI(rider->uid()), rider);
    // A speed above zero shows that the freed rider has been given its numbers and can move on its
    // own.
    EXPECT_GT(rider->moving_v(), 0.f);

    destroy(chariot->object());
    run(.1f);
    EXPECT_TRUE(rider->stage_level_info) << "the level that it took from the chariot outlasts the wreck";
}

TEST_F(EnemyTricks, TheBossFollowsItsSpeedTableAlsoInRage) {
    const Ref<Enemy> boss = start_with(R"(extends: boss, with: {speed: 0.1}, position: [4, 0, 4],
        ChangeSpeedInfo: {infoes: [{speed_f: 2, t: 3}, {speed_f: 0.5, t: 2}]})");
    // The base speed of 0.1 is multiplied by the table's current entry: by 2 for 3 s, then by 0.5
    // for 2 s, which gives 0.2 and then 0.05.
    EXPECT_FLOAT_EQ(boss->moving_v(), .2f);
    run(3.1f);
    EXPECT_FLOAT_EQ(boss->moving_v(), .05f);
    boss->RageNow(1.5f, 9);
    // At 5.1 s the 5 s table has begun again at its first entry, and rage multiplies on top: 0.1 x
    // 2 x 1.5 = 0.3.
    run(2);
    EXPECT_FLOAT_EQ(boss->moving_v(), .3f);
}

TEST_F(EnemyTricks, ABurnOnABossTicksAgainAndEnds) {
    const Ref<Enemy> boss = start_with("extends: boss, position: [4, 0, 4]");
    boss->BurnNow(.05f);
    run(.3f);
    // Read after the first loss, so that a lower value later proves that the burn goes on ticking.
    const float after_first_tick = hit_points(boss);
    run(2);
    EXPECT_LT(hit_points(boss), after_first_tick);
    EXPECT_TRUE(run_until([&] { return !boss->searchDebuff(VornDebuff::KIND::Flame); }, 6));
}

TEST_F(EnemyTricks, TheDealerCyclesItsWeaponsAndAimsBeforeTheHeavyOnes) {
    const auto dealer = start_with<EnemySkeletonDealer>("extends: dealer, position: [2.5, 0, 0]");
    // The dealer starts with "weapon", so the round closes with it. Only the other two are
    // preceded by aiming, with the bar shown.
    for (const std::string next : {"fan", "burst", "weapon"}) {
        // Taken before time runs, as the change is recognised by comparison with it.
        const Ref<Weapon> last = dealer->cur_weapon();
        ASSERT_TRUE(run_until([&] { return dealer->cur_weapon() != last; }, 10));
        EXPECT_EQ(dealer->cur_weapon()->object().name(), next);
        EXPECT_EQ(dealer->zi_act() == Act::AIMING, next != "weapon");
        EXPECT_EQ(dealer->aim_bar->object().is_active(), next != "weapon");
        // Up to 10 s pass for each weapon, and the player has to outlive all three.
        heal_player();
    }
}

TEST_F(EnemyTricks, ADealerKilledAsItsAimEndsStaysDead) {
    const auto dealer = start_with<EnemySkeletonDealer>("extends: dealer, position: [2.5, 0, 0]");
    dealer->setAim(.2f, "");
    kill(dealer);
    // Runs past the 0.2 s of the aim, whose end must neither bring the dead dealer back into
    // action nor leave its bar showing.
    run(.4f);
    EXPECT_TRUE(dealer->is_die());
    EXPECT_FALSE(dealer->aim_bar->object().is_active());
    EXPECT_TRUE(run_until([&] { return !dealer; }, 10));
}

TEST_F(EnemyTricks, EachZombieWalksItsOwnWay) {
    using Bone = CH_ANI_PIVOT::TYPE;
    struct Swing {
        // The limits start inside out, so the first angle noted replaces both.
        float low = 360.f, high = -360.f;
        float range() const { return high - low; }
    };
    struct Case {
        std::string kind;
        // The map is passed without const because its index operator may insert an entry.
        std::function<bool(std::map<Bone, Swing>&)> gait;
    };
    const Case cases[] = {
        {"zombie",  // arms held out ahead, the body turning from side to side
         [](auto& swing) {
             return swing[Bone::ARM_LEFT].high < -80.f && swing[Bone::ARM_RIGHT].high < -80.f &&
                    swing[Bone::BODY].range() > 40.f;
         }},
        {"zombie_limper",  // one leg stiff, dragged after the other
         [](auto& swing) { return swing[Bone::THIGH_LEFT].range() < 1.f && swing[Bone::THIGH_RIGHT].range() > 30.f; }},
        {"zombie_runner",  // arms swinging both ways
         [](auto& swing) { return swing[Bone::ARM_LEFT].low < -30.f && swing[Bone::ARM_LEFT].high > 30.f; }},
    };
    for (const Case& zombie_case : cases) {
        // Each kind gets an arena of its own, and starts far enough from the player to have some
        // way to walk.
        const Ref<Enemy> zombie = start_with(fmt::format("extends: {}, position: [4, 0, 4]", zombie_case.kind));
        ASSERT_TRUE(run_until([&] { return zombie->state() == GunCh::STATE::MOVE; }, 3));
        run(.8f);  // until the arms are up
        const Ref<GunAni> animator = zombie->object().get<GunAni>();
        std::map<Bone, Swing> swing;  // of the limbs' pitch and the body's yaw, in degrees
        const auto note = [&](Bone bone, float degrees) {
            // Folds the angle into the half turn either side of zero. A swing between 350 and 10
            // degrees would otherwise measure 340 instead of 20.
            const float angle = delta_angle(0.f, degrees);
            swing[bone] = {std::min(swing[bone].low, angle), std::max(swing[bone].high, angle)};
        };
        int frames = 0;
        // Sampling ends early if the zombie stops walking, since another act's pose would spoil
        // the ranges. The check for 45 frames then reports it.
        for (; frames < 45 && zombie->state() == GunCh::STATE::MOVE; ++frames) {
            step();
            for (const Bone limb : {Bone::ARM_LEFT, Bone::ARM_RIGHT, Bone::THIGH_LEFT, Bone::THIGH_RIGHT}) {
                note(limb, animator->getPivot(limb)->object().local_euler().x);
            }
            note(Bone::BODY, animator->getPivot(Bone::BODY)->object().local_euler().y);
        }
        EXPECT_EQ(frames, 45) << zombie_case.kind << " stopped walking";
        EXPECT_TRUE(zombie_case.gait(swing)) << zombie_case.kind;
    }
}

}  // namespace
}  // namespace vorn
