/*
 * Tests the arena's turrets from the first warning to the removal of the wreck. One set of tests
 * runs for each of three templates and asks only what they share: a warning, a shot, damage, death
 * and clean-up. The others each pin down one rule of the cannon tower, the crossbow or the plain
 * catapult. Almost all let the arena run until a condition holds, with a time limit, so they
 * depend on the order of events more than on exact frames.
 */
#include "engine/render/renderer.h"
#include "game/combat/turrets/stage_turrets.h"
#include "game/combat/turrets/vorn_crossbow.h"
#include "game/combat/weapons/just_shot_info.h"
#include "game/effects/tweens/scaling.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

class TurretTest : public CombatTest {
protected:
    template <class T = TurretBD>
    Ref<T> start_with(const std::string& kind, const std::string& changes = "") {
        // The changes go in as further pairs of a YAML flow map. When they are empty a trailing
        // comma is left, which YAML allows.
        start_arena("children: {events/buildings/turret: {extends: " + kind + ", position: [3, 0, 0], " + changes +
                    "}}");
        return named<T>("turret");
    }

    static bool is_player_hurt() { return player()->stats->hp().GetRate() < 1.f; }
    static bool is_anything_flying() { return !WeaponManager::Instance()->live_bullets().empty(); }

    // A crossbow warns with its own aim line. For the others a ring anywhere in the scene counts,
    // so this suits a scene with a single turret.
    static bool is_warning_shown(Ref<TurretBD> turret) {
        const auto crossbow = turret.as<VornCrossbow>();
        return crossbow ? crossbow->aim_line->is_enabled() : static_cast<bool>(Scene::find<ProjectorScaling>());
    }
};

class EachTurret : public TurretTest, public testing::WithParamInterface<std::string> {};

// The last argument uses the template's name as the test's suffix, so a failure names its turret.
INSTANTIATE_TEST_SUITE_P(Arena, EachTurret, testing::Values("cannon_tower", "catapult", "crossbow"),
                         [](const auto& kind) { return kind.param; });

TEST_P(EachTurret, WarnsHurtsIsShotDownDropsItsLootAndLeavesNothing) {
    const auto turret = start_with(GetParam());
    ASSERT_TRUE(run_until([&] { return is_warning_shown(turret); }, 5.f));
    // The warning must come before the shot, so nothing may be in the air yet.
    EXPECT_FALSE(is_anything_flying());
    ASSERT_TRUE(run_until(is_player_hurt, 15.f));
    // At most one hit may have landed by now. The factor 1.001 leaves room for rounding.
    EXPECT_LE(player()->stats->max_hp() - hit_points(player()), turret->getPower() * 1.001f);

    // It dies in the middle of its next warning.
    ASSERT_TRUE(run_until([&] { return !is_anything_flying() && is_warning_shown(turret); }, 10.f));
    shoot({.from = {2.4f, .3f, 0.f}, .power = turret->max_hp()});
    ASSERT_TRUE(run_until([&] { return turret->is_die(); }, .2f));
    EXPECT_FALSE(turret->isEnableTargetting());
    EXPECT_EQ(count_items(VornItem::KIND::COIN), 1);

    const float left = hit_points(player());
    ASSERT_TRUE(run_until([&] { return !turret; }, 8.f));
    EXPECT_EQ(hit_points(player()), left);
    EXPECT_EQ(registry()->bd_count(), 0);
    // The map cell must be free again, or the place would stay blocked after the turret has gone.
    EXPECT_EQ(VoxelFieldManager::cur_field()->represent_id_at({3.f, 0.f, 0.f}), GMap::EMPTY);
    EXPECT_FALSE(Scene::find<ProjectorScaling>() || Scene::find<Bullet>());
}

TEST_P(EachTurret, LeavesAPlayerOutOfRangeAlone) {
    const auto turret = start_with(GetParam());
    move_player({-4.f, 0.f, 0.f});
    // It may already have taken aim at the start.
    run(6.f);
    EXPECT_FALSE(run_until([&] { return is_warning_shown(turret) || is_anything_flying(); }, 6.f));
}

TEST_F(TurretTest, AShellMeantForAPlayerTooNearLandsAtTheNearDistance) {
    // Without random spread the ring's place can be compared exactly.
    const auto tower = start_with<VornCannonTower>("cannon_tower", "VornCannonTower: {random_target_range: 0}");
    move_player({2.4f, 0.f, 0.f});
    ASSERT_TRUE(tower->searchTarget());
    ASSERT_TRUE(run_until([&] { return is_warning_shown(tower); }, 5.f));
    // The tower stands at x = 3 and the player 0.6 away. The ring lies at 1.9, which is 1.1 from
    // the tower, on the player's side.
    EXPECT_TRUE(is_near(Scene::find<ProjectorScaling>()->object().position(), {1.9f, 0.f, 0.f}));

    move_player({4.4f, 0.f, 0.f});
    // Now the player is 0.4 away on the other side, and the same distance would put the shell at 4
    // + 1.1 = 5.1.
    tower->object().set_position({4.f, 0.f, 0.f});
    EXPECT_FALSE(tower->searchTarget()) << "that would be in the wall";
}

TEST_F(TurretTest, AnAimThatMakesNoRingLeavesTheOneThatWaitsForAShell) {
    const auto tower = start_with<VornCannonTower>("cannon_tower", "VornCannonTower: {random_target_range: 0}");
    ASSERT_TRUE(run_until([&] { return is_warning_shown(tower); }, 5.f));
    const auto ring = Scene::find<ProjectorScaling>();
    // With no splash range the second aim makes no ring, and it must not dismiss the one still
    // waiting.
    tower->splash_damage_range = 0.f;
    tower->showTargetOnFloor();
    EXPECT_EQ(ring->sub_state, ProjectorScaling::SubState::Normal);
}

TEST_F(TurretTest, TheRingOfAShotThatMadeNoShellGoesAtTheNextAim) {
    const auto tower = start_with<VornCannonTower>("cannon_tower", "VornCannonTower: {random_target_range: 0}");
    // Without a bullet template no shell is made, so none can take the ring away when it lands.
    tower->shot_info->bullet_templates = nullptr;
    ASSERT_TRUE(run_until([&] { return is_warning_shown(tower); }, 5.f));
    const auto first = Scene::find<ProjectorScaling>();
    run(8.f);
    EXPECT_FALSE(first) << "it would stay on the floor for good";
    const auto rings = Scene::find_all<ProjectorScaling>();
    // Other rings may still be present in another state, so only those in the normal state are
    // counted.
    EXPECT_EQ(std::ranges::count(rings, ProjectorScaling::SubState::Normal, &ProjectorScaling::sub_state), 1);
}

TEST_F(TurretTest, ACrossbowThatLosesItsTargetKeepsItsLineUntilItShoots) {
    const auto crossbow = start_with<VornCrossbow>("crossbow");
    ASSERT_TRUE(run_until([&] { return crossbow->act() == VornCrossbow::ACT::AIM_TO_TARGET; }, 6.f));
    crossbow->setAITarget(nullptr);
    step(2);
    EXPECT_EQ(crossbow->act(), VornCrossbow::ACT::IDLE);
    EXPECT_TRUE(crossbow->aim_line->is_enabled());
}

TEST_F(TurretTest, ACrossbowWingAuthoredAtANegativeAngleTakesTheShortWay) {
    start_arena();
    const auto crossbow = make<VornCrossbow>("{extends: crossbow, children: {wing_left: {rotation: [0, -30, 0]}}}");
    ASSERT_TRUE(runner()->buildingSettleNow(crossbow, 3.f, 0.f));
    while (crossbow->act() == VornCrossbow::ACT::RELOAD) {
        step();
        // The angle is folded around zero, so 330 reads as -30. The wing must stay between about
        // -30 and -22 at every frame, which a turn the long way round would leave.
        ASSERT_NEAR(delta_angle(0.f, crossbow->arm_info.pivot_wing_L->local_euler().y), -26.f, 4.01f);
    }
}

TEST_F(TurretTest, ACrossbowPlacedOffCentreAimsFromWhereItIsSettled) {
    start_arena("children: {events/buildings/turret: {extends: crossbow, position: [3, 0, 0.45]}}");
    EXPECT_TRUE(run_until(is_player_hurt, 6.f));
}

TEST_F(TurretTest, APlainCatapultPicksTheNearestOpponentBeyondItsNearDistance) {
    start_arena();
    // This dummy is 0.9 away, inside the near distance of 1, so the farther one at 2 must be
    // chosen.
    add_dummy({3.f, 0.f, .9f});
    add_dummy({3.f, 0.f, -2.f});
    const auto catapult = make<GDBCaptapult>(R"(
        position: [3, 0, 0]
        JustShotInfo: {bullet_templates: "@catapult_stone", _distance: 4, _near_distance: 1, _shot_v: 3}
        GDBCaptapult: {_hostile: FRIEND, grid_size: [1, 1], shot_info: ., body_rot_speed: 0, arm_info: {shot_pivot: .}})");
    ASSERT_TRUE(runner()->buildingSettleNow(catapult, 3.f, 0.f));
    // The catapult is run by hand, for at most 60 frames.
    for (int frame = 0; frame < 60 && !is_anything_flying(); ++frame) catapult->run(frame_time);
    EXPECT_TRUE(is_anything_flying());
    EXPECT_TRUE(is_near(catapult->object().forward(), axis::back));
}

}  // namespace
}  // namespace vorn
