/*
 * Runs the enemy, box and tomb generators from short text tables and checks when, where and how
 * many things they spawn. Most tests make a generator with generator(), which also calls init(),
 * and then step it through waves(), one simulated second per run(). What was spawned is read back
 * from the registry, usually through enemy(). Caps, kills and destroyed links are set up between
 * the waves, so the order of the steps in a test matters.
 */
#include "game/ai/ground.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/spawning/area_spawners.h"
#include "game/ai/spawning/box_generator.h"
#include "game/ai/spawning/dropper.h"
#include "game/ai/spawning/qvens.h"
#include "game/ai/spawning/ring_spawners.h"
#include "game/ai/spawning/room_box_generator.h"
#include "game/ai/spawning/room_generator_format.h"
#include "game/ai/spawning/tomb_gen.h"
#include "game/combat/boxes/vorn_box.h"
#include "game/combat/boxes/vorn_drop_box.h"
#include "game/combat/buildings/vorn_bd.h"
#include "game/effects/tweens/scaling.h"
#include "game/stage/rooms/stage_position.h"
#include "support/combat_test.h"

namespace vorn {
namespace {

// These fragments are pasted into larger tables. The dot makes the generator's own object the
// source of the level, which is why generator() puts an AutoStageLevelInfo on it.
const std::string unit = "zombie_templates: '@skeleton', stage_level_info: ., speed_factor: [0.01, 0.01]";
const std::string single = "gen_info: [{gen_dice: 1, " + unit + "}]";
// The corners span x from 2 to 4 and z from 1 to 4.
const std::string area = "area: [{area_ai_group: 4, left_top: [2, 4], right_bottom: [4, 1]}]";

// Builds a single entry with that many equal units; fields is added to the entry itself and not to
// its units.
std::string group(int units, const std::string& fields = "") {
    std::string list;
    for (int index = 0; index < units; ++index) list += "{" + unit + "}, ";
    return "gen_info: [{gen_dice: 1, unit_info: [" + list + "], " + fields + "}]";
}

class SpawnerTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The second slot lies .5 behind the first, so a formation's facing can be read from where
        // its units stand.
        define("templates", R"(
            line_of_two:
              FormatPosition: {arr_trans: [front, back]}
              children: {front: {}, back: {position: [0, 0, -0.5]}})");
    }

    /// A generator that the test runs by itself.
    template <class T = EnemyGenerator>
    static Ref<T> generator(const std::string& kind, const std::string& fields) {
        const auto made = make<T>("{AutoStageLevelInfo: {attack_f_max: 0.1}, " + kind + ": {" + fields + "}}");
        made->init();
        return made;
    }

    /// What it spawns in each of that many seconds.
    static std::vector<int> waves(Ref<EnemyGenerator> source, int seconds) {
        std::vector<int> counts;
        // run() reads the length of the frame from this shared value. It is set on every call,
        // because frames run in between may leave another one.
        GameControl::frame_tick = 1.f;
        while (std::ssize(counts) < seconds) counts.push_back(source->run());
        return counts;
    }

    // The enemies begin at index 1 of the registry, hence the shift. Indices move up when an enemy
    // is removed, so enemy(0) is the oldest one left and not a fixed unit.
    static Ref<Enemy> enemy(int index) { return registry()->getAi(index + 1).as<Enemy>(); }

    // This ends because a death takes the enemy out of the registry at once and the next one moves
    // up to index 0.
    static void kill_all() {
        while (enemy(0)) enemy(0)->goDie(0, 1.f, -1);
    }

    /// Three enemy spots at x = 1, 2 and 3, which are also its box points.
    static Ref<StagePosition> room() {
        // A spot is its own formation with one slot, so a group sent to it places a single unit
        // right on the spot.
        return make<StagePosition>(R"(
            StagePosition: {arr_enemy_group: [spot_0, spot_1, spot_2], pivot_box: [spot_0, spot_1, spot_2]}
            children:
              spot_${index}: {each: 3, position: ["${index + 1}", 0, 2], GroupFormatPosition: {format_pos: [.]},
                              FormatPosition: {arr_trans: [.]}})");
    }
};

// Each getGenTick call moves the schedule on. After 4 and 3 the last value goes on falling by .5,
// to 2.5, 2 and 1.5, and then stays at min_gen_tick.
TEST_F(SpawnerTest, AScheduleSpeedsUpToItsFloorOnceItsListIsUsedUp) {
    const auto source = make<EnemyGenerator>(
        "ZombieGenerator: {gen_tick_arr: [4, 3], use_added_gen_tick: true, added_gen_tick: -0.5, min_gen_tick: 1.5}");
    for (const float interval : {4.f, 3.f, 2.5f, 2.f, 1.5f, 1.5f}) EXPECT_EQ(source->getGenTick(), interval);
}

TEST_F(SpawnerTest, AnAreaSpawnerSendsItsWavesOnTimeAndSetsEachEnemyUp) {
    start_arena();
    // The first wave is due at second 1 and the next one 2 later, and gen_count ends it there: 3,
    // 0, 3, then nothing. The empty entry has no weight, so no draw may land on it even though it
    // comes first.
    const auto source =
        generator("ZombieGenerator", "gen_start_time: 1, gen_tick_arr: [2], gen_count: 2, dice_num: 3, " + area +
                                         ", gen_info: [{}, {gen_dice: 1, hp_factor: 2, " + unit + "}]");
    EXPECT_EQ(waves(source, 6), (std::vector{3, 0, 3, 0, 0, 0}));
    ASSERT_EQ(registry()->remain_ch_opponent(), 6);
    for (int index = 0; index < 6; ++index) {
        const Vec3 position = enemy(index)->object().position();
        EXPECT_TRUE(position.x >= 2.f && position.x <= 4.f && position.z >= 1.f && position.z <= 4.f);
        EXPECT_EQ(enemy(index)->ai_group(), 4);
        EXPECT_EQ(enemy(index)->zi_act(), Enemy::ZI_ACT::ON_EARTH);
        EXPECT_FLOAT_EQ(hit_points(enemy(index)), 2.f * VornSkill_HP::Auto_Spec(hub()->GetAutoTargetLevel()));
    }
}

// Enemies read their level long after they were spawned, so it must outlive the object that
// carried it.
TEST_F(SpawnerTest, AnEnemyKeepsItsLevelWhenItsGeneratorIsDestroyed) {
    start_arena();
    const auto source = generator("ZombieGenerator", "gen_tick_arr: [1], " + area + ", " + single);
    source->object().get<AutoStageLevelInfo>()->attack_f_max = .5f;
    ASSERT_EQ(waves(source, 1), std::vector{1});
    GameControl::pass_time_normalize = .5f;
    const float attack = source->object().get<StageLevelInfo>()->GetAttack();

    destroy(source->object());
    run(.1f);
    ASSERT_TRUE(enemy(0)->stage_level_info) << "a dash, a sprint or the way home reads it";
    // Frames have passed since attack was read, so the clock is set back to the same moment to
    // make the two values comparable.
    GameControl::pass_time_normalize = .5f;
    EXPECT_EQ(enemy(0)->stage_level_info->GetAttack(), attack);
}

TEST_F(SpawnerTest, MistakesInTheTablesAreLoggedAndSpawnNothing) {
    start_arena();
    // A valid schedule lets a generator reach the mistake that is being tested; the first case
    // leaves it out on purpose.
    const std::string due = "gen_tick_arr: [1], ";
    const std::array<std::string, 3> cases[] = {
        {"ZombieGenerator", single + ", " + area, "gen_tick_arr is empty"},
        {"ZombieGenerator", due + area, "gen_info is empty"},
        {"ZombieGeneratorFormat", due + group(1), "area is empty"},
        {"ZombieGenerator", due + area + ", gen_info: [{zombie_templates: '@player'}]", "[NEED] coding: "},
        {"DravikGenerator", due + "gen_info: [{zombie_templates: '@skeleton', stage_level_info: ., speed_factor: [1]}]",
         "two values of speed_factor"},
        {"DravikGeneratorFormat",
         due + "gen_info: [{unit_info: [{zombie_templates: '@skeleton', speed_factor: [1, 1]}]}]",
         "needs stage_level_info"},
        {"DravikGeneratorFormat", due, "gen_info is empty"}};
    // Two seconds are run, so a faulty table has to stay harmless when its next wave comes due as
    // well.
    for (const auto& [kind, fields, complaint] : cases) {
        EXPECT_EQ(waves(generator(kind, fields), 2), (std::vector{0, 0})) << kind << ": " << fields;
        EXPECT_TRUE(logged(complaint)) << complaint;
    }
    EXPECT_EQ(registry()->remain_ch_opponent(), 0);

    // Without a schedule the box generator is not even running after init(); with one it may run,
    // but these tables must not produce a box.
    EXPECT_FALSE(generator<BoxGenerator>("BoxGenerator", "")->is_running);
    for (const std::string fields : {"", "area: [{}], gen_info: [{box_template: '@supply_box'}]"}) {
        generator<BoxGenerator>("BoxGenerator", due + fields)->run();
    }
    EXPECT_FALSE(Scene::find<GunBox>());
}

// The cap of 2 blocks the third wave. Five seconds outlast the life of 3, yet the enemies stay
// until a wave needs room: then the oldest dies for the newcomer and the count remains 2.
TEST_F(SpawnerTest, AtTheCapAWaveComesOnlyInPlaceOfEnemiesWhoseTimeIsUp) {
    start_arena("with: {max_enemies: 2}");
    const auto source =
        generator("ZombieGenerator", "gen_tick_arr: [1], " + area + ", gen_info: [{life_tick: [3, 3], " + unit + "}]");
    EXPECT_EQ(waves(source, 3), (std::vector{1, 1, 0}));
    const auto oldest = enemy(0);
    run(5.f);
    EXPECT_EQ(waves(source, 1), std::vector{1});
    EXPECT_TRUE(oldest->is_die());
    EXPECT_EQ(registry()->remain_ch_opponent(), 2);
}

TEST_F(SpawnerTest, AGeneratorWaitsForAllKillsAndFallsWithItsLastLink) {
    start_arena(
        "children: {boxes/crate: {extends: crate, position: [-2, 0, 0]}, "
        "events/buildings/crypt: {extends: crypt, position: [-3, 0, 3]}}");
    // With check_all_kill and no tick list, the next wave depends on the kills and not on a time:
    // the second run gives 0 while the first enemy lives.
    const auto source =
        generator("ZombieGenerator", "gen_start_time: 0, check_all_kill: true, " + single + ", " + area);
    source->linked_box = {named<GunBox>("crate")};
    source->linked_gun_bd = {named<VornBD>("crypt")};
    runner()->z_gens->AddRunList(source);

    EXPECT_EQ(waves(source, 2), (std::vector{1, 0}));
    EXPECT_FALSE(runner()->z_gens->is_all_crashed());
    kill_all();
    // One of the two links is gone, but the crate still stands, so the generator goes on spawning.
    source->linked_gun_bd[0]->decreaseHP(99.f);
    EXPECT_EQ(waves(source, 1), std::vector{1});

    source->linked_box[0]->decreaseHP(99.f);
    // The loss of the last link takes effect while the runner's own frames pass: the generator is
    // destroyed and taken off the run list.
    run(1.1f);
    EXPECT_FALSE(source);
    EXPECT_TRUE(runner()->z_gens->run_list.empty());
}

// The area is a single point, which fixes the place. Five units are asked for and two slots exist,
// so two come. They face the player, to the left, which puts the rear slot at x = 3.5 instead of
// behind along z.
TEST_F(SpawnerTest, AFormationFacesThePlayerAndTakesNoMoreUnitsThanItHasSlots) {
    start_arena();
    const auto source =
        generator("ZombieGeneratorFormat", "gen_tick_arr: [1], area: [{left_top: [3, 0], right_bottom: [3, 0]}], " +
                                               group(5, "format_pos_type: '@line_of_two'"));
    EXPECT_EQ(waves(source, 1), std::vector{2});
    EXPECT_TRUE(is_near(enemy(1)->object().position(), {3.5f, 0.f, 0.f}));
    EXPECT_TRUE(is_near(enemy(1)->object().forward(), axis::left));
}

// The number of sides grows by one with each wave, from 2 to 4, and then stays. The first enemy
// appears 3 behind the player, at the origin. The opposite one would stand at x = 6, but the wall
// holds it back to about 4.25.
TEST_F(SpawnerTest, ARingClosesInFromMoreSidesAndStaysOffTheWalls) {
    start_arena();
    player()->object().set_forward(axis::right);
    move_player({3.f, 0.f, 0.f});
    const auto source =
        generator("DravikGenerator", "gen_tick_arr: [1], range: 3, direction_per_zen: [2, 4], " + single);
    EXPECT_EQ(waves(source, 4), (std::vector{2, 3, 4, 4}));
    EXPECT_TRUE(is_near(enemy(0)->object().position(), {0.f, 0.f, 0.f}));
    EXPECT_NEAR(enemy(1)->object().position().x, 4.25f, .26f);
    EXPECT_TRUE(is_near(enemy(1)->object().forward(), axis::left));
}

// Three sides of two make 6, over the cap of 5, so one whole side is dropped and 4 come. Another
// pair would again exceed the cap, so the second wave is empty.
TEST_F(SpawnerTest, ARingOfFormationsGivesUpASideToFitUnderTheCap) {
    start_arena("with: {max_enemies: 5}");
    const auto source = generator("DravikGeneratorFormat", "gen_tick_arr: [1], direction_per_zen: [3, 3], " +
                                                               group(2, "format_pos_type: '@line_of_two'"));
    EXPECT_EQ(waves(source, 2), (std::vector{4, 0}));
}

TEST_F(SpawnerTest, ARoomStandsReadyAtTheStartAndBuildsEachBuildingOnce) {
    start_arena();
    // The second entry is the one with a weight, and its player index is 5. The last unit names
    // spot 9 in a room of three and is left out, so a wave brings one enemy.
    const auto source = generator<RoomGeneratorFormat>("RoomGeneratorFormat", R"(
        gen_start_time: 0, gen_count: 2, check_all_kill: true, player_idx_by_gen_info: [0, 5],
        gen_info: [{}, {gen_dice: 1, set_active_check_r: 0.5,
                        unit_info: [{zombie_templates: '@skeleton', group_pos_idx: 0},
                                    {bd_template: '@crypt', group_pos_idx: 2},
                                    {zombie_templates: '@skeleton', group_pos_idx: 9}]}])");
    // The spots come from the room, so it has to be set before FirstCreate places anything.
    source->stage_position = room();
    EXPECT_EQ(source->GetFirstPlayerPosition_Index(), 5);
    // This counts as the first of the two waves: the enemy is there but not active, and because it
    // lives, the next five seconds bring nothing.
    source->FirstCreate();
    EXPECT_TRUE(is_near(enemy(0)->object().position(), {1.f, 0.f, 2.f}));
    EXPECT_EQ(enemy(0)->zi_act(), Enemy::ZI_ACT::NO_ACTIVE);
    EXPECT_EQ(waves(source, 5), std::vector(5, 0));

    kill_all();
    // One second passes after the kill before the second wave, whose enemy is active at once. The
    // crypt is not built a second time, and gen_count is now used up.
    EXPECT_EQ(waves(source, 2), (std::vector{0, 1}));
    EXPECT_EQ(enemy(0)->zi_act(), Enemy::ZI_ACT::ON_EARTH);
    EXPECT_EQ(registry()->bd_count(), 1);
    EXPECT_TRUE(source->is_no_more_gen());
}

TEST_F(SpawnerTest, SomeTombsHideEnemiesAndTheKeyNeedsNoMoreDeathsThanThat) {
    start_arena();
    const auto tombs = make<TombGen>(R"(
        TombGen: {arr_gen_box: [tomb_0, tomb_1, tomb_2], create_num: 2, min_key_drop: 4, max_key_drop: 6,
                  gen_info: [{gen_dice: 1, unit_info: [{zombie_templates: "@skeleton"}]}]}
        children: {"tomb_${index}": {each: 3, extends: tomb, position: [$index, 0, 3]}})");
    // The table asks for 4 to 6 deaths, but two tombs hide one enemy each, so the number for the
    // key is lowered to 2.
    EXPECT_EQ(tombs->init(), 2);
    // Which two tombs hide an enemy is not known here, so all three are broken.
    for (const auto tomb : tombs->arr_gen_box) tomb->decreaseHP(1.f);
    EXPECT_EQ(registry()->remain_ch_opponent(), 2);
    EXPECT_EQ(enemy(0)->object().position().z, 3.f);

    // An empty entry is no tomb: counted, it would ask for a death that no tomb can give.
    const auto with_a_gap = make<TombGen>(R"(
        TombGen: {arr_gen_box: [tomb_0, ~, tomb_1], create_num: 3, min_key_drop: 3, max_key_drop: 3,
                  gen_info: [{gen_dice: 1, unit_info: [{zombie_templates: "@skeleton"}]}]}
        children: {"tomb_${index}": {each: 2, extends: tomb, position: [$index, 0, -3]}})");
    EXPECT_EQ(with_a_gap->init(), 2);
}

TEST_F(SpawnerTest, RoomBoxesShareThePointsUntilTheyRunOut) {
    start_arena();
    // The first entry takes two of the three points, and the second wants at least two but finds
    // one. Box 2 is therefore the barrel, and its 3 hit points show the hp_factor of 3.
    const auto boxes = make<RoomBoxGenerator>(R"(
        StageLevelInfo: {target_skill_level: 0}
        RoomBoxGenerator:
          gen_info: [{num: [2], box_template: "@crate", stage_level_info: .},
                     {num: [2, 4], box_template: "@barrel", stage_level_info: ., hp_factor: 3}])");
    boxes->CreateRandomBoxAll(room());
    ASSERT_EQ(registry()->box_count(), 3);
    EXPECT_FLOAT_EQ(registry()->getBoxAIByIdx(2)->max_hp(), 3.f);
}

// With both reaches at 0 the landing point is the generator's own position, so the ring and the
// box can be checked against x = 2.
TEST_F(SpawnerTest, ASupplyBoxIsFlownInDroppedOnItsRingAndCanThenBeShot) {
    start_arena(R"(
children:
  runner: {VornRunner: {MAX_BOX: 1}}
  generators: {Qvens: {drop_run_list: [supplies]}}
  generators/supplies: {extends: supply_drops, position: [2, 0, 0], with: {reach_x: 0, reach_z: 0, start: 1, every: 5}})");
    ASSERT_TRUE(run_until([] { return static_cast<bool>(Scene::find<Dropper>()); }, 1.1f));
    const auto box = Scene::find<VornDropBox>();
    EXPECT_TRUE(is_near(Scene::find<ProjectorScaling>()->object().position(), {2.f, 0.f, 0.f}));

    ASSERT_TRUE(run_until([box] { return box->IsDropping(); }, 3.2f));
    // While it falls the box is not yet in the registry, so searches there cannot pick it as a
    // target.
    EXPECT_EQ(registry()->box_count(), 0);
    // By now the box must lie on the ground, with the ring and the dropper cleaned up.
    run(4.f);
    EXPECT_TRUE(is_near(box->object().position(), {2.f, 0.f, 0.f}, .05f));
    EXPECT_FALSE(box->IsDropping() || Scene::find<ProjectorScaling>() || Scene::find<Dropper>());

    shoot({.power = box->max_hp()});
    EXPECT_TRUE(run_until([box] { return !box; }, .5f));
    EXPECT_EQ(count_items(VornItem::KIND::COIN), 1);
}

}  // namespace
}  // namespace vorn
