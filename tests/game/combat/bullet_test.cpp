/*
 * Fires single bullets of many kinds and checks what they hit, where, and how they end. The
 * fixture replaces the weapon manager's three hit callbacks with recorders that append to one
 * shared list in the order of the reports. A test places its targets, shoots, waits until the
 * bullet is gone and then reads the list, so a missing report counts as much as a present one.
 */
#include "game/ai/loot/stage_level_info.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/gun_bd.h"
#include "game/combat/bullets/direct_rolling_bullet.h"
#include "game/combat/bullets/lobbed_bullets.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

/// Takes the place of the runner's hit handlers, and notes what is reported.
class BulletTest : public CombatTest {
protected:
    // The hook tells which callback was used, which need not match a target: a wall or the ground
    // is reported through the building hook with a null target.
    struct Hit {
        GunGo::GO_TYPE hook;
        Ref<GunGo> target;
        Vec3 point;
    };

    // The arena comes first, so that these recorders replace the handlers of the running stage and
    // not the other way round.
    void start(const std::string& yaml = "") {
        start_arena(yaml);
        const auto manager = WeaponManager::Instance();
        manager->setCallbackBulletCrashedWith({manager, recorder(GunGo::GO_TYPE::PEOPLE)});
        manager->setCallbackBulletCrashedWithBox({manager, recorder(GunGo::GO_TYPE::BOX)});
        manager->setCallbackBulletCrashedWithBD({manager, recorder(GunGo::GO_TYPE::BUILDING)});
    }

    // The reference turns false once the bullet is destroyed. The limit of 8 seconds turns a
    // bullet that never ends into a failed test.
    static bool is_spent(Ref<Bullet> bullet) {
        return run_until([bullet] { return !bullet; }, 8.f);
    }

    std::vector<Hit> hits;

private:
    std::function<void(Ref<Bullet>, Ref<GunGo>, Vec3, Vec3)> recorder(GunGo::GO_TYPE hook) {
        return [this, hook](Ref<Bullet>, Ref<GunGo> target, Vec3 point, Vec3) {
            hits.push_back({hook, target, point});
        };
    }
};

TEST_F(BulletTest, AFastBulletHitsAtTheNearestPointOfItsPath) {
    start();
    const auto dummy = add_dummy({1.f, 0.f, .1f});
    // At 180 units a second the bullet covers a long stretch in each frame, so testing only its
    // position at the end of a frame could miss the dummy.
    ASSERT_TRUE(is_spent(shoot({.speed = 180.f})));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target, dummy);
    // The dummy stands 0.1 beside the path. The reported point keeps the bullet's own height and
    // line and is level with the dummy in x.
    EXPECT_TRUE(is_near(hits[0].point, {1.f, .3f, 0.f}));
}

TEST_F(BulletTest, ACharacterShieldsABoxAndOnlyThePlayerHitsBoxesEvenFromAbove) {
    start("children: {boxes/crate: {extends: crate, position: [2, 0, 0]}}");
    // The dummy stands exactly where the crate does, so the single hit shows that characters are
    // considered before boxes.
    const auto dummy = add_dummy({2.f, 0.f, 0.f});
    ASSERT_TRUE(is_spent(shoot({.speed = 180.f})));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target, dummy);

    dummy->object().set_position({0.f, 0.f, 3.f});
    ASSERT_TRUE(is_spent(shoot({.from = {1.f, .3f, 0.f}, .range = 2.f, .owner = dummy})));
    // The crate is well within range, but the shot belongs to the dummy and not to the player, so
    // it goes unreported.
    EXPECT_EQ(hits.size(), 1u);

    // Fired from a height of 1, above the crate, which must still be hit. The point lies 0.22
    // before its centre and 0.22 up.
    ASSERT_TRUE(is_spent(shoot({.from = {0.f, 1.f, 0.f}})));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].target, named<GunBox>("crate"));
    EXPECT_TRUE(is_near(hits[1].point, {1.78f, .22f, 0.f}));
}

TEST_F(BulletTest, WallsAndBuildingsStopABulletButNotItsOwner) {
    start("children: {events/buildings/crypt: {extends: crypt, position: [2, 0, 0]}}");
    const auto crypt = named<GunBD>("crypt");
    ASSERT_TRUE(is_spent(shoot({})));
    // This bullet starts inside the building that owns it and must not hit it.
    ASSERT_TRUE(is_spent(shoot({.from = {2.f, .3f, 0.f}, .owner = crypt})));
    crypt->is_pass_bullet = true;
    ASSERT_TRUE(is_spent(shoot({})));

    // Three shots give two reports. The first stops at the crypt, and the other report comes from
    // a wall at x = 4.5 or beyond, so it has no target.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].target, crypt);
    EXPECT_EQ(hits[1].hook, GunGo::GO_TYPE::BUILDING);
    EXPECT_FALSE(hits[1].target);
    EXPECT_GE(hits[1].point.x, 4.5f);
}

TEST_F(BulletTest, EachStraightKindEndsInItsOwnWay) {
    start();
    struct Case {
        std::string bullet;
        std::vector<GunGo::GO_TYPE> reports;
    };
    // Nothing stands within the range of 2, so the list tells how each kind ends by itself: an
    // empty entry vanishes silently, the others report once through the hook named.
    const Case cases[] = {{"bullet_100", {}},
                          {"bullet_106", {}},
                          {"bullet_109", {}},
                          {"bullet_105", {GunGo::GO_TYPE::PEOPLE}},
                          {"enemy_bone", {GunGo::GO_TYPE::BUILDING}}};
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.bullet);
        hits.clear();
        ASSERT_TRUE(is_spent(shoot({.bullet = kind.bullet, .range = 2.f})));
        std::vector<GunGo::GO_TYPE> reports;
        for (const Hit& hit : hits) reports.push_back(hit.hook);
        EXPECT_EQ(reports, kind.reports);
    }
}

TEST_F(BulletTest, AFlameWidensToReachWhatABulletMisses) {
    start();
    const auto dummy = add_dummy({1.8f, 0.f, .45f});
    // An ordinary bullet with the same speed and range passes the dummy, which stands 0.45 beside
    // the path. Only the flame's growing width can explain the later hit.
    ASSERT_TRUE(is_spent(shoot({.speed = 4.f, .range = 2.f})));
    EXPECT_TRUE(hits.empty());
    ASSERT_TRUE(is_spent(shoot({.bullet = "bullet_109", .speed = 4.f, .range = 2.f})));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target, dummy);
}

TEST_F(BulletTest, AWaveHitsBothSidesInEveryFrame) {
    start();
    add_dummy({0.f, 0.f, .4f});
    add_dummy({0.f, 0.f, .9f});
    const auto wave = shoot({.bullet = "enemy_wave", .from = {}, .speed = 0.f});
    step(3);
    // Two dummies in three frames make six hits: the wave does not remember whom it has already
    // struck.
    EXPECT_EQ(hits.size(), 6u);
    EXPECT_TRUE(is_spent(wave));
}

TEST_F(BulletTest, AStoneArcsOverEverythingAndBurstsOnItsTarget) {
    start();
    add_dummy({1.f, 0.f, 0.f});
    const auto stone = shoot({.bullet = "catapult_stone", .speed = 3.f});
    stone.as<ArcFireBullet>()->setArcFire({3.f, 0.f, 0.f}, nullptr);
    run(.5f);
    // At speed 3 the flight over 3 units takes 1 second, so this is the top of the arc: 0.35 of
    // the distance above the starting height of 0.3, or 1.35.
    EXPECT_NEAR(stone->getRealCurWorldPos().y, .3f + 3.f * .35f, .02f);
    ASSERT_TRUE(is_spent(stone));
    // The only hit is the burst at the target point. The dummy at x = 1 was flown over.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0].target);
    EXPECT_TRUE(is_near(hits[0].point, {3.f, 0.f, 0.f}));
}

TEST_F(BulletTest, AnArrowComesDownWhereverItIsAimed) {
    start();
    // The targets are one on the ground, one higher than the start, and one straight below with no
    // horizontal distance, where a formula dividing by that distance would break down.
    for (const Vec3& target : {Vec3(2.f, 0.f, 0.f), Vec3(2.f, 1.f, 0.f), Vec3(0.f)}) {
        const auto arrow = shoot({.bullet = "enemy_arrow"});
        arrow.as<HighAngleFireBullet>()->setArcFire(target);
        EXPECT_TRUE(is_spent(arrow));
    }
    EXPECT_TRUE(hits.empty());
}

TEST_F(BulletTest, ARollingBombStopsAtABuildingAndExplodesAfterItsFuse) {
    start("children: {events/buildings/crypt: {extends: crypt, position: [2, 0, 0]}}");
    const auto thrower = add_dummy({0.f, 0.f, 3.f});
    // The template itself is changed before the shot, because the bomb is made from it and has to
    // start with this fuse, radius and power.
    const auto source = find_template("rolling_bomb")->get<DirectRollingBullet>();
    source->setStageLevelInfo_If_null(thrower->stage_level_info);
    source->boom_info = {.BOOM_TIME = 1.f, .SPLASH_RADIUS = .8f, .power = .5f};

    const auto bomb = shoot({.bullet = "rolling_bomb", .from = {1.f, 0.f, 0.f}, .speed = 2.f, .owner = thrower});
    // While it rolls, the bomb is listed among the boxes, and it must leave that list when it
    // explodes.
    EXPECT_EQ(registry()->box_count(), 1);
    run(1.f);
    // Unhindered it would roll from 1 to 3 in this second. It stops at 1.5, in front of the crypt
    // at 2, and touching the building does not set it off.
    EXPECT_NEAR(bomb->object().position().x, 1.5f, .05f);
    EXPECT_TRUE(hits.empty());

    ASSERT_TRUE(run_until([&] { return !hits.empty(); }, .5f));
    EXPECT_EQ(bomb->GetSplashRange(), .8f);
    EXPECT_EQ(bomb->getPower(GPT::POWER::HP)->flt, .5f);
    EXPECT_TRUE(is_spent(bomb));
    EXPECT_EQ(registry()->box_count(), 0);
}

}  // namespace
}  // namespace vorn
