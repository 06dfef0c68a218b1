/*
 * Plays the hero through simulated fingers on the move and aim pads, or by calling him directly,
 * and checks gait, aim, reloads, stuns, death and costumes. A test first starts the arena, because
 * the helpers reach the player and his pads through it. Touches stay down until lifted, so a test
 * can move and aim at once while time runs. Shot tests swap the player's shot callback for a
 * recorder, which collects origins and directions in place of bullets.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/ai/ground.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/kesp_weapon.h"
#include "game/characters/player/player_kesp_ch.h"
#include "game/combat/items/vorn_costume.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using Gait = PlayerKespCh::AniState;
using State = GunCh::STATE;

// Stick directions as seen in the world: pushing up means forward turned by -45 degrees of yaw,
// pushing right means forward turned by 45, so the two stay at right angles.
const Vec3 SCREEN_UP = from_euler({0, -45, 0}) * axis::forward;
const Vec3 SCREEN_RIGHT = from_euler({0, 45, 0}) * axis::forward;

class PlayerTest : public StageTest {
protected:
    // The numbers serve both as touch ids and as the choice of pad: stick_center treats anything
    // but MOVE_FINGER as the right pad.
    static constexpr int MOVE_FINGER = 0, AIM_FINGER = 1;

    static PlayerKespCh& body() { return *player()->player_kespch; }

    static Vec2 stick_center(int finger) {
        return screen_position((finger == MOVE_FINGER ? player()->left_pad : player()->right_pad)->object());
    }
    // The finger lands on the pad's centre and rests there for two frames before it is dragged 90
    // pixels, so the pad sees a press and then a drag. A zero direction presses the stick without
    // pushing it.
    static void hold(int finger, Vec2 direction) {
        Input::finger_down(finger, stick_center(finger));
        step(2);
        Input::finger_move(finger, stick_center(finger) + direction * 90.f);
        step();
    }
    // Lets go at the centre, so the pad sees no push at the moment of release. A test that needs a
    // pushed release must call finger_up itself.
    static void lift(int finger) { Input::finger_up(finger, stick_center(finger)); }

    // A failed ASSERT returns from this helper only, and the calling test carries on with the old
    // weapon.
    static void take_up(int weapon_kind) {
        ASSERT_TRUE(player()->ChangeWeaponItem(find_template(fmt::format("item_{}", weapon_kind))->get<VornWeapon>()));
    }
    /// Takes the place of the hub, which would make bullets of them.
    void record_shots() {
        // The callback writes into this fixture through a captured pointer, so it must not be
        // called after the test has ended.
        player()->callback_shot_now_func = PlayerKespChAI::callbackShowNow::unowned([this](Vec3 point, Vec3 way) {
            shots.push_back({point, way});
        });
    }
    // The stun is recognised by its effect object under the player, so this covers the visible
    // side, while state() covers the logic.
    static bool is_dizzy() { return static_cast<bool>(player()->object().find_descendant("fx_fainting(Clone)")); }

    std::vector<Ray> shots;
};

TEST_F(PlayerTest, RunsWhereTheStickPointsAndWalksWhileAiming) {
    start_arena();
    hold(MOVE_FINGER, {0, 1});
    run(.5f);
    EXPECT_EQ(body().ani_state(), Gait::RunForward);
    EXPECT_TRUE(is_near(player()->object().forward(), SCREEN_UP, .02f));
    EXPECT_GT(glm::dot(player()->object().position(), SCREEN_UP), .5f);

    // The move finger is still down, so the hero walks up the screen while aiming down it.
    hold(AIM_FINGER, {0, -1});
    run(.5f);
    EXPECT_EQ(player()->move_state(), PlayerKespChAI::MoveState::Walk);
    EXPECT_TRUE(is_near(body().spine_parts()->object().forward(), -SCREEN_UP, .02f));
    // The spine turns all the way to the aim, but the pelvis stops 60 degrees short of it.
    EXPECT_NEAR(angle_between(body().pelvis_parts()->object().forward(), -SCREEN_UP), 60, 1);

    lift(AIM_FINGER);
    lift(MOVE_FINGER);
    run(1.5f);
    EXPECT_EQ(body().ani_state(), Gait::Idle);
    EXPECT_TRUE(is_near(body().spine_parts()->object().forward(), player()->object().forward(), .02f));
}

TEST_F(PlayerTest, FallsBackToWalkingAndThenStands) {
    using Mode = PlayerKespChAI::MOVE::TYPE;
    start_arena();
    // Passing false switches the mode off. Without running, a fully pushed stick gives a walk, and
    // once walking is off as well the hero cannot move at all.
    player()->setMove(Mode::RUN, false, 1, 1, 0, 0);
    hold(MOVE_FINGER, {1, 0});
    run(.3f);
    EXPECT_EQ(body().ani_state(), Gait::WalkForward);

    player()->setMove(Mode::WALK, false, 1, 1, 0, 0);
    // The stick is still held here, so an exactly unchanged position proves that the missing modes
    // stop him and not a lack of input.
    const Vec3 place = player()->object().position();
    run(.3f);
    EXPECT_EQ(player()->move_state(), PlayerKespChAI::MoveState::CannotMove);
    EXPECT_EQ(player()->object().position(), place);
}

TEST_F(PlayerTest, EveryRigFiresLevelAlongTheAimFromItsBarrel) {
    start_arena();
    record_shots();
    hold(AIM_FINGER, {1, 0});
    for (const int weapon : {500, 800, 400, 405, 600, 1000, 1001, 1200}) {
        SCOPED_TRACE(weapon);
        take_up(weapon);
        run(.3f);
        // Drops whatever was fired while the weapons were being changed, so that shots[0] belongs
        // to the new one.
        shots.clear();
        ASSERT_TRUE(run_until([&] { return !shots.empty(); }, 2));
        EXPECT_TRUE(is_near(shots[0].direction, SCREEN_RIGHT, .02f));
        // The cross product with a unit direction has the length of the muzzle's distance from the
        // line of fire. A shot may start behind or ahead of the muzzle, but not beside it.
        const Vec3 to_muzzle = body().cur_main_weapon()->muzzle->position() - shots[0].origin;
        EXPECT_LT(glm::length(glm::cross(to_muzzle, SCREEN_RIGHT)), .1f);
        // A count of one shows that the previous weapon left the body when this one was taken up.
        EXPECT_EQ(body().object().get_all_in_children<KespWeapon>().size(), 1u);
    }
}

TEST_F(PlayerTest, ARocketLeavesOnlyWhenTheStickIsLetGo) {
    start_arena();
    record_shots();
    take_up(1100);
    hold(AIM_FINGER, {1, 0});
    run(1);
    EXPECT_TRUE(shots.empty());
    // The finger goes up while still pushed 90 pixels to the right, because the rocket needs the
    // aim at the moment of release. lift would let go at the centre.
    Input::finger_up(AIM_FINGER, stick_center(AIM_FINGER) + Vec2(90, 0));
    run(1);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(PlayerTest, AutoAimPrefersAnEnemyToANearerBox) {
    start_arena(R"(
children:
  runner/enemy: {extends: skeleton, with: {wake: 0.1}, position: [0, 0, -2]}
  boxes/box: {extends: crate, position: [1, 0, 0]})");
    DontDestroyRes::Change_N_SaveDisk_AimStyle(true);
    record_shots();
    run(1);  // until the display takes input
    // The stick is pressed but not pushed, which leaves the choice of direction to auto aim. The
    // enemy is 2 units away and the box only 1, so distance alone would pick the box.
    hold(AIM_FINGER, {0, 0});
    ASSERT_TRUE(run_until([&] { return !shots.empty(); }, 1));
    run(1);
    EXPECT_TRUE(is_near(shots.back().direction, axis::back, .02f));

    // With the enemy gone the same held stick must turn to the box.
    named<Enemy>("enemy")->goDie(0, 1, 0);
    run(3);
    EXPECT_TRUE(is_near(shots.back().direction, axis::right, .02f));
}

TEST_F(PlayerTest, TheReloadIsStretchedToItsTimeUnlessThatIsZero) {
    start_arena();
    Animator& arms = *body().arm->cur_arm()->ani;
    body().reloadMagzine(2.f);
    // The clip has to fill the requested 2 seconds: it still plays at 1.9 and is over at 2.1.
    run(1.9f);
    EXPECT_EQ(arms.current_state(), "Reload");
    run(.2f);
    EXPECT_NE(arms.current_state(), "Reload");

    // No playing speed fits a clip into zero seconds, so the animator must keep its normal speed
    // of 1.
    body().reloadMagzine(0.f);
    EXPECT_EQ(arms.speed, 1.f);
}

TEST_F(PlayerTest, ArmsWithoutAReloadClipDoNotFreeze) {
    start_arena();
    const Ref<Animator> without_reload = body().lowbody->ani;
    // The lower body's animator has no reload clip. Stretching a missing clip must not leave the
    // speed at zero or another odd value.
    body().arm->cur_arm()->ani = without_reload;
    body().reloadMagzine(2.f);
    EXPECT_EQ(without_reload->speed, 1.f);
}

TEST_F(PlayerTest, AKnockBackDuringAStunHoldsUntilBothAreOver) {
    start_arena();
    player()->BlackOut(1.5f);
    player()->PushBack(axis::right, 1);
    run(1);
    EXPECT_NEAR(player()->object().position().x, 2.4f, .1f);
    // The knock-back has moved him about 2.4 units, but half a second of the 1.5 second stun
    // remains, so he must not go idle yet.
    EXPECT_EQ(player()->state(), State::STUCK_IN);
    EXPECT_TRUE(is_dizzy());
    run(.6f);
    EXPECT_EQ(player()->state(), State::IDLE);
    EXPECT_FALSE(is_dizzy());
}

TEST_F(PlayerTest, AWallOrAResetLeavesNoStunBehind) {
    start_arena();
    for (const bool by_wall : {true, false}) {
        // From here a push to the right soon meets the wall. The stun lasts 30 seconds, so only
        // the wall or the reset can have ended it within 0.4.
        move_player({4.2f, 0, 0});
        player()->BlackOut(30);
        by_wall ? player()->PushBack(axis::right, 1) : player()->resetNow();
        run(.4f);
        EXPECT_EQ(player()->state(), State::IDLE);
        EXPECT_FALSE(is_dizzy());

        // A short second push ends by restoring the state, which would bring back a stun that was
        // merely hidden and not cleared.
        player()->PushBack(axis::left, .1f);
        run(.2f);
        EXPECT_EQ(player()->state(), State::IDLE) << "the old stun came back";
    }
}

TEST_F(PlayerTest, BeingSlowedWearsOff) {
    start_arena();
    const auto run_speed = [] { return player()->move(PlayerKespChAI::MOVE::TYPE::RUN).velocity; };
    const float normal = run_speed();
    player()->SlowDownNow(1);
    EXPECT_LT(run_speed(), normal);
    // The comparison is exact, so the slowdown has to be taken away entirely. Multiplying it back
    // out could leave a rounding error.
    EXPECT_TRUE(run_until([&] { return run_speed() == normal; }, 8));
}

TEST_F(PlayerTest, DeathLeavesOneRagdollThatFallsAndIsReportedOnce) {
    start_arena();
    int reports = 0;
    player()->callback_die_finish_func = PlayerKespChAI::callbackDieFinish::unowned([&] { ++reports; });
    EXPECT_TRUE(player()->goDie(0, 1.2f, 0));
    // A second death while dying is refused, which keeps the report count at one.
    EXPECT_FALSE(player()->goDie(0, 1.2f, 0));
    run(2);
    EXPECT_EQ(reports, 1);

    const auto corpses = Scene::find_all<PlayerKespCh>();
    ASSERT_EQ(corpses.size(), 1u);
    const Vec3 neck = corpses[0]->helmet_parts()->object().position();
    // The neck lies just above the floor, and less than 0.25 from the pelvis on the ground plane,
    // so the body has collapsed without sinking or flying apart.
    EXPECT_GT(neck.y, 0.f);
    EXPECT_LT(neck.y, .2f);
    EXPECT_LT(ground_distance(neck, corpses[0]->pelvis_parts()->object().position()), .25f);
}

TEST_F(PlayerTest, EveryCostumeReplacesThePiecesOfItsSlot) {
    start_arena();
    const auto piece_count = [] { return body().object().get_all_in_children<KespParts>().size(); };
    const auto dressed = piece_count();
    // The costumes are put on one over another without undressing, so a piece that failed to
    // remove its predecessor would raise the count.
    for (const Ref<VornCostume> costume : hub()->costume_manager->costume_infos) {
        for (const Ref<KespParts> piece : costume->part_list) EXPECT_TRUE(body().tryCreate_N_AttachPartKind(piece));
        step();
        EXPECT_EQ(piece_count(), dressed) << costume->costume_tag;
    }
    // Being attached to the arm is not enough: a piece of a weapon kind must be turned down.
    EXPECT_FALSE(body().tryCreate_N_AttachPartKind(make<KespParts>("KespParts: {kind: L_WEAPON, attach_part: ARM}")));
}

}  // namespace
}  // namespace vorn
