/*
 * Drives character animation along two paths and checks what comes out. The skeleton tests steer
 * an animator's named states through a controller and collect its strike reports, while the zombie
 * tests advance bones posed by code in small fixed steps and compare their angles and places at
 * known moments. Two bench tests start small trial setups from YAML and judge them by their log,
 * states and parts. The last tests cover how a weapon is fitted to a pivot and how a character's
 * numbers are held within limits, for which no time has to run.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/characters/animation/enemy_skeleton_ani.h"
#include "game/characters/base/gun_ch_stats.h"
#include "game/characters/player/kesp_ch.h"
#include "game/characters/procedural/gun_ani.h"
#include "game/characters/walking/normal_ai.h"
#include "game/combat/weapons/weapon.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

class SkeletonAni : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = make<EnemySkeletonAni>("{extends: skeleton_model, PlaySoundScript: ~}");
        controller->init();
        // Only the count of passes still to come is kept. The callback captures the fixture, so
        // the controller must not report after the fixture is gone.
        controller->callback_attack_point_func = OvixAniCtrl::callbackAttackPoint::unowned(
            [this](Ref<OvixAniCtrl>, int, int remaining) { points.push_back(remaining); });
    }

    Ref<EnemySkeletonAni> controller;
    std::vector<int> points;
};

TEST_F(SkeletonAni, ATimedAttackCountsItsPassesDownAndEndsIdle) {
    // Three passes of 0.4 s fill the 1.2 s run below, so the counts 2, 1 and 0 have all arrived by
    // then. The further second proves that no fourth pass follows.
    controller->setToAttack(true, 3, .4f);
    run(1.2f);
    EXPECT_EQ(points, (std::vector{2, 1, 0}));
    run(1);
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(controller->ani->current_state(), "IDLE_NORMAL");
}

TEST_F(SkeletonAni, AnAttackThatCannotBeTimedStillPlays) {
    // With the named clip not found there is no length to fit into 0.5 s, so the animator must
    // stay at its normal speed of 1. The logged text has to match to the letter.
    controller->setToAttack(true, 1, EnemySkeletonAni::ATT_KNIGHT, .5f);
    EXPECT_TRUE(logged("[NEED] Where is 'kight_Attack1'"));
    EXPECT_EQ(controller->ani->speed, 1.f);

    // A duration of zero must not make the strike immediate. Nothing earlier in this test advances
    // time, so a clock past 0.5 s shows that the clip took its course.
    controller->setToAttack(true, 1, 0.f);
    EXPECT_TRUE(run_until([&] { return !points.empty(); }, 1));
    EXPECT_GT(Time::now(), .5);
}

TEST_F(SkeletonAni, OnlyANewSpeedRestartsAWalkAndACorpseDoesNotStrike) {
    controller->setToWalk(true, 1.5f);
    run(.3f);
    // Asking again for the same speed must keep the walk's progress, since callers may repeat the
    // request. The change to 2 below starts the clip from 0 again.
    controller->setToWalk(true, 1.5f);
    EXPECT_GT(controller->ani->normalized_time(), .2f);
    controller->setToWalk(true, 2.f);
    EXPECT_EQ(controller->ani->normalized_time(), 0.f);

    controller->setToAttack(true, 1, 1.f);
    // The fall cuts into a one second attack at 0.55 s, before it has reported. Two more seconds
    // pass without a strike, while the end of the fall is reported exactly once.
    run(.55f);
    int falls = 0;
    controller->fall_back(OvixAniCtrl::callbackFinishFallingBack::unowned([&] { ++falls; }));
    run(2);
    EXPECT_EQ(falls, 1);
    EXPECT_TRUE(points.empty());
}

using Benches = EngineTest;

TEST_F(Benches, TheTrialControllerStrikesAtAKey) {
    const Ref<Animator> animator =
        make<Animator>("{extends: skeleton_model, EnemySkeletonAni: ~, VornAniCtrl_00: {ani: .}}");
    // The key is held for a single step and then released, so the log lines below stem from that
    // one press.
    Input::set_key(Key::a, true);
    step();
    Input::release_all();
    run(1.2f);
    EXPECT_TRUE(logged("callbackFinish   Attack>"));
    EXPECT_TRUE(logged("callbackFinish   finishAttack>"));
    EXPECT_EQ(animator->current_state(), "IDLE_NORMAL");
}

TEST_F(Benches, TheBodyBenchDressesItselfWalksAndFires) {
    const Ref<KespCh> bench = make<KespCh>(R"(
extends: hero_dressed_by
with: {class: KespCh}
KespCh: {weapon_manager: "@weapon_models", test_weapon_tag: weapon_400}
KespPartsList: {part_list: [spare_head]}
children:
  spare_head: {KespParts: {kind: HEAD, attach_part: UPBODY, part_tag: TEST_HEAD}})");
    EXPECT_TRUE(bench->object().find_descendant("at_HEAD")->get<KespParts>()->attacked_kesp);
    run(2.1f);
    EXPECT_EQ(bench->lowbody->ani->current_state(), "Walk");
    Input::set_key(Key::mouse_left, true);
    step();
    EXPECT_TRUE(logged("Shot : ASSULT_RIFLE_0"));
    EXPECT_TRUE(logged("> 0, weapon_400"));
}

class CodeAnimation : public EngineTest {
protected:
    using Bone = CH_ANI_PIVOT::TYPE;

    void SetUp() override {
        EngineTest::SetUp();
        zombie = make<NormalAI>("extends: zombie_occupant");
        zombie->init();
        animator = zombie->object().get<GunAni>();
    }
    // Calls the zombie's own run instead of stepping the engine, so that a pose can be read at an
    // exact moment: 0.25 s is 25 steps. Rounding keeps a product just under a whole number from
    // losing a step.
    void play(float seconds) {
        for (int frame = round_to_int(seconds * 100); frame > 0; --frame) zombie->run(.01f);
    }
    Object& bone(Bone type) const { return animator->getPivot(type)->object(); }
    // Compares rotations, because different Euler angles can describe the same one. The w of the
    // difference is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees,
    // and its sign is dropped since a quaternion and its negative are the same rotation. Beyond
    // that the Euler angles decide and supply the message.
    testing::AssertionResult stands_at(Bone type, Vec3 degrees) const {
        const Quat difference = glm::conjugate(from_euler(degrees)) * bone(type).local_rotation();
        if (std::abs(difference.w) > .9999f) return testing::AssertionSuccess();
        return is_near(bone(type).local_euler(), degrees) << enum_name(type);
    }

    Ref<NormalAI> zombie;
    Ref<GunAni> animator;
};

TEST_F(CodeAnimation, AWalkSwingsEachArmWithTheOtherLegAndReturnsToRest) {
    animator->setWalkToFront(.5f);
    play(.25f);
    // Arms swing 30 degrees either way about -3 and thighs 30 either way about -9, so the left arm
    // at 27 goes with the right thigh at 21. The head's -6 cancels the body's 6.
    EXPECT_TRUE(stands_at(Bone::ARM_LEFT, {27, 0, 0}));
    EXPECT_TRUE(stands_at(Bone::ARM_RIGHT, {-33, 0, 0}));
    EXPECT_TRUE(stands_at(Bone::THIGH_LEFT, {-39, 0, 0}));
    EXPECT_TRUE(stands_at(Bone::THIGH_RIGHT, {21, 0, 0}));
    EXPECT_TRUE(stands_at(Bone::LEG_LEFT, {33, 0, 0}));
    EXPECT_TRUE(stands_at(Bone::BODY, {6, 0, 0}));
    EXPECT_TRUE(stands_at(Bone::HEAD, {-6, 0, 0}));

    zombie->setGoIDLE();
    play(.2f);
    for (const Bone type : {Bone::ARM_RIGHT, Bone::THIGH_LEFT, Bone::BODY, Bone::HEAD})
        EXPECT_TRUE(stands_at(type, {}));
}

TEST_F(CodeAnimation, AnAimSurvivesStandingAndAJoltLeavesNoTrace) {
    zombie->setToPistolFront();
    play(1.1f);
    zombie->setGoIDLE();
    animator->joltToArm(GunAni::RIGHT, AniArm::JOINT_ARM, false, .4f, {20, 0, 0});
    play(.1f);
    animator->joltToArm(GunAni::RIGHT, AniArm::JOINT_ARM, false, .4f, {-90, 0, 0});
    play(.1f);
    // The first jolt is halfway through its 0.4 s and adds its full 20 to the aim's -70. The
    // second, asked for while the first runs, has no effect; by 0.5 s the arm is back at -70.
    EXPECT_TRUE(stands_at(Bone::ARM_RIGHT, {-50, -55, 0}));
    play(.3f);
    EXPECT_TRUE(stands_at(Bone::ARM_RIGHT, {-70, -55, 0}));
    EXPECT_TRUE(stands_at(Bone::BODY, {13, 10, 0}));
}

TEST_F(CodeAnimation, ASwingReportsOnceAtItsEndThoughAWalkIsAskedFor) {
    std::vector<int> codes;
    zombie->swingLargeRightArm(true, GunAni::callbackAniFinish::unowned([&](int code) { codes.push_back(code); }), 100);
    play(.3f);
    // The walk is requested in mid swing and must neither cut the swing short nor cause a second
    // report.
    animator->setToZombieManWalk(1);
    EXPECT_TRUE(codes.empty());
    play(2);
    EXPECT_EQ(codes, std::vector{100});
}

TEST_F(CodeAnimation, AllBonesLandOnTheFloorBeforeTheBodyIsRemoved) {
    ASSERT_TRUE(zombie->goDie(0, 0, 0));
    play(2);
    for (const auto marker : zombie->object().get_all_in_children<CH_ANI_PIVOT>()) {
        EXPECT_NEAR(marker->object().position().y, 0.f, 1e-4f) << enum_name(marker->pivot_type);
    }
    // The removal shows only once the engine itself steps, after which the reference to the zombie
    // turns false.
    step();
    EXPECT_FALSE(zombie);
}

TEST_F(CodeAnimation, AScatteredBoneMovesByItsSpeedTwiceOver) {
    // A speed of 0.4 gives a bone 0.4 x 0.4 units a second, within the tenth by which each bone's speed varies.
    const Ref<CH_ANI_PIVOT> head = animator->getPivot(Bone::HEAD);
    const Vec3 start = head->object().position();
    AniProgress progress(zombie->object());
    // The centre lies one unit below the head. The progress object is run by hand for 0.1 s, so
    // the distance is divided by 0.1 to give a speed.
    progress.setParticleEtt(start - Vec3(0.f, 1.f, 0.f), .4f, {}, {}, std::array{head});
    progress.setToParticle(0.f);
    progress.run(.1f);
    EXPECT_NEAR(glm::distance(head->object().position(), start) / .1f, .16f, .035f);
}

TEST_F(CodeAnimation, AWeaponIsInstalledOnceAtItsOwnSize) {
    using Result = GUN_RESULT::WEAPON_INSTALL;
    const Ref<Weapon> claws = make<Weapon>("extends: zombie_claws");
    zombie->_vx->set_local_scale({2, 2, 4});
    EXPECT_EQ(zombie->tryInstallWeapon(CH_PIVOT::TYPE::EYE, claws), Result::CANT_SEARCH_PIVOT);
    EXPECT_EQ(zombie->tryInstallWeapon(CH_PIVOT::TYPE::HAND_GRIP_RIGHT, claws), Result::SUCCESS);
    // The parent is scaled by 2, 2 and 4, so the claws take the inverse, 0.5, 0.5 and 0.25, to
    // keep their own size. The refused attempt before must leave them free to install, and the
    // later one fails although the other hand is asked for.
    EXPECT_TRUE(is_near(claws->object().local_scale(), {.5f, .5f, .25f}));
    EXPECT_EQ(zombie->tryInstallWeapon(CH_PIVOT::TYPE::HAND_GRIP_LEFT, claws), Result::ALREADY_WEAPON);
}

TEST(CharacterStats, StayWithinTheirLimits) {
    using Stat = GunChStats;
    Stat hp(Stat::TYPE::FLT);
    EXPECT_EQ(hp.GetRate(), 0.f);
    hp.setStats(Stat::MAX, 2.f);
    // With true the result is clamped: 0 + 5 stops at the maximum of 2, and 2 - 5 stops at 0. With
    // false the current value may pass below the minimum, yet the maximum still ends at 0 after
    // losing 9.
    hp.addStats(Stat::CUR, true, 5);
    EXPECT_EQ(hp.GetRate(), 1.f);
    hp.addStats(Stat::CUR, true, -5.f);
    EXPECT_TRUE(hp.isLessThan(Stat::CUR, 0, true));
    EXPECT_FALSE(hp.is_less_than_min());
    hp.addStats(Stat::CUR, false, -1.f);
    EXPECT_TRUE(hp.is_less_than_min());
    hp.addStats(Stat::MAX, false, -9.f);
    EXPECT_EQ(hp.getMaxFLT(), 0.f);

    // A value of another type than the stat's is refused, and a stat without a type answers false
    // even to being above -1.
    EXPECT_FALSE(Stat(Stat::TYPE::INT).setStats(Stat::CUR, 1.f));
    EXPECT_FALSE(Stat().isMoreThan(Stat::CUR, -1, true));
}

}  // namespace
}  // namespace vorn
