/*
 * Fires weapons through the hub in a running arena and checks where the projectiles go, which
 * rounds are spent and what follows when a weapon runs dry. equip() sets up rounds and weapon, and
 * fire() decides hit or miss, shoots once and returns the angles. Both work on managers shared by
 * the whole stage, so fire() clears old bullets before it counts new ones.
 */
#include "engine/storage/prefs.h"
#include "game/ai/ai_manager.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_manager.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using Item = VornItem::KIND;

class ShotsTest : public StageTest {
protected:
    static void equip(Item kind, std::map<Item, int> ammunition = {}) {
        // The rounds are set before the weapon is changed, so the change already finds them.
        for (const auto& [bullet, rounds] : ammunition) hub()->searchItemInfo(bullet)->setQuantity(rounds);
        hub()->Change_N_Save_CurrentWeaponItem(hub()->searchItemInfo(kind), true);
    }
    /// The projectiles of one shot along +z, in degrees to the right of it.
    static std::vector<int> fire(bool hits = true) {
        // A dice limit of 0 makes the shot a hit, and one of 1e9 makes a miss all but certain.
        DontDestroyRes::Skill_AIM->MAX_DICE = hits ? 0.f : 1e9f;
        WeaponManager::Instance()->clearAllBullet();
        hub()->callbackPlayerShotNow({0.f, 0.3f, 0.f}, {0.f, 0.5f, 1.f});
        std::vector<int> angles;
        for (const auto bullet : WeaponManager::Instance()->live_bullets()) {
            // The second vector has a height of .5, yet the projectile must fly level.
            EXPECT_NEAR(bullet->object().forward().y, 0.f, 1e-4f);
            EXPECT_EQ(bullet->no_check_crash(), !hits);
            // delta_angle() gives a signed turn, so a heading of 348 degrees is returned as -12.
            angles.push_back(round_to_int(delta_angle(0.f, bullet->object().euler().y)));
        }
        return angles;
    }
};

TEST_F(ShotsTest, AMissStillCostsItsRoundAndOnlyASingleProjectileFlies) {
    start_arena();
    EXPECT_EQ(fire(false), std::vector{0});
    EXPECT_EQ(hub()->quantityWMType(Item::BULLET_89MM), 0);

    equip(Item::SHOTGUN_00, {{Item::BULLET_BIRD_SHOT, 2}});
    hub()->equipped_bullet_item()->detail->num_in_one_bullet = 5;
    hub()->equipped_bullet_item()->detail->angle = 30.f;
    // The step is the spread divided by the number of projectiles, 30 / 5 = 6 degrees, centred on
    // the aim. The missed shot after it shows no projectile but still spends the second round.
    EXPECT_EQ(fire(), (std::vector{-12, -6, 0, 6, 12}));
    EXPECT_TRUE(fire(false).empty());
    EXPECT_EQ(Prefs::get_int("ITM-106", -1), 0);
}

TEST_F(ShotsTest, ATargetInFrontIsKeptButARocketFliesStraight) {
    start_arena(R"(children:
  runner/first: {extends: skeleton, position: [3, 0, -3]}
  runner/second: {extends: skeleton, position: [-3, 0, -3]})");
    const auto enemy = [](std::string_view name) { return Scene::find_object(name); };
    ASSERT_TRUE(run_until([] { return named<GunCh>("first")->isEnableTargetting(); }, 5.f));
    // atan(.52 / 2.95) is about 10 degrees. The second enemy then steps in straight ahead and
    // closer, and the aim must stay on the first.
    enemy("first")->set_position({0.52f, 0.f, 2.95f});
    EXPECT_EQ(fire(), std::vector{10});
    enemy("second")->set_position({0.f, 0.f, 1.f});
    EXPECT_EQ(fire(), std::vector{10});

    enemy("second")->set_position({-0.17f, 0.f, 0.98f});
    // The first enemy now stands 90 degrees to the side, so the aim passes to the second, at about
    // -10 degrees. The rocket ignores that enemy and goes straight.
    enemy("first")->set_position({3.f, 0.f, 0.f});
    EXPECT_EQ(fire(), std::vector{-10});
    equip(Item::RK_00, {{Item::BULLET_BAZOOKA, 1}});
    EXPECT_EQ(fire(), std::vector{0});
}

TEST_F(ShotsTest, AnEmptyWeaponPassesToOtherAmmunitionAndThenToAnotherWeapon) {
    start_arena();
    equip(Item::ASSULT_RF_00, {{Item::BULLET_556MM, 1}, {Item::BULLET_556MM_APBC, 1}});
    // The other kind of round for the same rifle comes first, and the other weapon's round follows
    // when both are gone. The change falls between 1.1 and 1.3 seconds after the notice.
    for (const Item next : {Item::BULLET_556MM, Item::BULLET_89MM}) {
        fire();
        ASSERT_TRUE(hub()->DoYouHaveNoCurrentBullet());
        hub()->showTextNoBullet();
        run(1.1f);
        EXPECT_TRUE(hub()->DoYouHaveNoCurrentBullet());
        run(0.2f);
        EXPECT_EQ(hub()->equipped_bullet_item()->kind, next);
    }
    EXPECT_EQ(Prefs::get_text("INV"), "500,400");
}

TEST_F(ShotsTest, TheReloadButtonStartsOneReloadOfAMagazineThatIsNotFull) {
    start_arena();
    int times_full = 0;
    hub()->bullet_is_full_func = Callback<void()>::unowned([&] { ++times_full; });
    // A full magazine also answers true, but calls the callback instead of reloading. The refused
    // call during a reload does not count as full, so the total stays 1.
    EXPECT_TRUE(hub()->TryToReloadNow());
    ASSERT_TRUE(player()->fireNow(0));
    EXPECT_TRUE(hub()->TryToReloadNow());
    EXPECT_FALSE(hub()->TryToReloadNow());
    run(DontDestroyRes::Skill_RELOAD->GetSpecFinalValue() + 0.1f);
    EXPECT_TRUE(player()->cur_weapon()->is_bullet_full());
    EXPECT_EQ(times_full, 1);
}

}  // namespace
}  // namespace vorn
