/*
 * Loads the stages that the campaign names and checks that each can be played: the start, targets,
 * enemies, boxes and items must lie where the player can get to. Reach floods the map from the
 * player's cell, and expect_playable compares the scene's contents with the result. Random rooms
 * go through the same checks under a range of seeds, after the stage and room have been chosen in
 * the sector manager. The remaining tests cover music, the choice of rooms, and the way from one
 * room to the next.
 */
#include <deque>
#include <set>

#include "engine/audio/audio_source.h"
#include "game/ai/ai_manager.h"
#include "game/ai/behaviours/area_checker.h"
#include "game/ai/spawning/box_generator.h"
#include "game/ai/spawning/format_position.h"
#include "game/ai/spawning/qvens.h"
#include "game/ai/spawning/room_generator_format.h"
#include "game/characters/enemies/enemy.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/pickups/field_item.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/battle/battle_events.h"
#include "game/stage/events/vorn_adv_manager.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/rooms/random_stage_maker.h"
#include "game/stage/rooms/stage_position.h"
#include "game/stage/rooms/stage_room.h"
#include "support/stage_test.h"

namespace vorn {
namespace {

using Stage = VornSector::STAGE_INFO;

/// The cells that the player can walk to, or shoot a way to, once every numbered gate is open.
class Reach {
public:
    // Opens the gates for good, so whatever depends on closed gates has to be checked before a
    // Reach is made. If the player's own cell is not passable, the set stays empty and nothing
    // counts as reachable.
    explicit Reach(const VornRunner& runner) : field_(runner.field) {
        for (const Ref<VornDoor> door : runner.doors) door->openNow();
        for (std::deque<Cell> waiting{cell_of(runner.player_position())}; !waiting.empty(); waiting.pop_front()) {
            const auto [x, z] = waiting.front();
            const int id = field_->getMapRepresentId(x, 0, z);
            // Ids from 0 up are buildings. One that the AI manager knows can be shot down, so the
            // flood goes through it; walls and cells off the map have to fail both tests, or the
            // flood would not stop.
            const bool is_passable = GMap::is_walkable(id) || (id >= 0 && runner.ai_manager->searchBDAI(id));
            // A cell can be queued by several neighbours. The failed emplace drops the repeats,
            // and that is what lets the queue run empty.
            if (!is_passable || !cells_.emplace(x, z).second) continue;
            // Only the four sides are followed, so a gap that touches at a corner is no way
            // through.
            waiting.insert(waiting.end(), {{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}});
        }
    }
    bool contains(Vec3 position) const { return cells_.contains(cell_of(position)); }

private:
    using Cell = std::pair<int, int>;

    Cell cell_of(Vec3 position) const {
        const Vec3i index = field_->getIndexByLocalXZCoord(position.x, 0.f, position.z);
        return {index.x, index.z};
    }

    Ref<VoxelField> field_;
    std::set<Cell> cells_;
};

// Starts the arena before each test, because the helpers need a hub for the campaign and a player
// to move from scene to scene.
class ShippedStages : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        start_arena();
    }
    static Ref<VornSectorManager> campaign() { return hub()->sector_manager; }
    static std::vector<Stage> stages_of(const VornSectorManager::Sectors& sectors) {
        std::vector<Stage> stages;
        for (const Ref<VornSector> sector : sectors) std::ranges::copy(sector->stage_arr, std::back_inserter(stages));
        return stages;
    }
    /// The campaign's, the dungeons' and the themed stages.
    static std::vector<Stage> every_stage() {
        std::vector<Stage> stages;
        for (const auto& sectors :
             {campaign()->sector_info, campaign()->unlimit_info, campaign()->theme_info.sector_info}) {
            std::ranges::copy(stages_of(sectors), std::back_inserter(stages));
        }
        return stages;
    }
    /// As far as the runner's start-up.
    static void set_up_scene(const std::string& name) {
        player()->object().set_parent(nullptr);
        load_scene(name);
        // A single step lets the runner register its contents, while enemies are still about where
        // the scene put them.
        step();
    }
    // The stage and room must be chosen before the load, since the random stage's scene is the
    // same for all of them and is filled by that choice.
    static void set_up_room(const std::string& stage_scene, int room) {
        campaign()->setCurrentStageBySceneName(stage_scene);
        campaign()->SetCurrentSubStage(room);
        set_up_scene(RandomStageMaker::scene_name);
    }

    template <class T>
    static void expect_within(const Reach& reach) {
        for (const Ref<T> thing : Scene::find_all<T>()) {
            EXPECT_TRUE(reach.contains(thing->object().position())) << thing->object().path() << " is out of reach";
        }
    }
    static void expect_playable() {
        // Looks at the start cell while the gates are still as the scene left them; the next line
        // opens them.
        EXPECT_TRUE(GMap::is_walkable(runner()->field->represent_id_at(runner()->player_position())));
        const Reach reach(*runner());
        expect_within<GunCh>(reach);
        expect_within<GunBox>(reach);
        expect_within<FieldItem>(reach);
        expect_within<ADVentArea>(reach);
        const StageMission& mission = runner()->mission;
        // The two targets of an area mission are opposite corners, so the middle between them is
        // tested: (2.5, 0, -1) and (4.5, 0, 1) give (3.5, 0, 0).
        if (mission.is_area_mission()) {
            EXPECT_TRUE(
                reach.contains((mission.mission_objs[0]->position() + mission.mission_objs[1]->position()) / 2.f));
        } else {
            for (const Ref<Object> target : mission.mission_objs) EXPECT_TRUE(reach.contains(target->position()));
        }
        // What a battle event makes rises along the line between its two cells.
        for (const Ref<BattleEvent> event : Scene::find_all<BattleEvent>()) {
            const Ref<VoxelField> field = runner()->field;
            const GTile* from = field->getGTile(event->sx_map_idx, 0, event->sz_map_idx);
            const GTile* to = field->getGTile(event->ex_map_idx, 0, event->ez_map_idx);
            ASSERT_TRUE(from && to) << event->object().path() << " lies off the map";
            // Nine points, an eighth of the line apart with both ends included. Reach also accepts
            // cells of buildings that can be shot down, so bare floor is asked for separately.
            for (int step = 0; step <= 8; ++step) {
                const Vec3 point = glm::mix(from->world_center_coord, to->world_center_coord, step / 8.f);
                EXPECT_TRUE(reach.contains(point) && GMap::is_walkable(field->represent_id_at(point)))
                    << event->object().path() << " makes enemies off the floor";
            }
        }
        // A guard posted off its ground would chase the player only where it cannot be seen from its post.
        for (const Ref<Enemy> guard : Scene::find_all<Enemy>()) {
            // An enemy without an area checker guards no ground and has nothing to compare.
            if (!guard->area_checker) continue;
            EXPECT_TRUE(guard->area_checker->checkNow2D(guard->object().position()))
                << guard->object().path() << " stands outside the ground that it guards";
        }
        // A building that found no free place still lets the stage start and shows up only in the
        // log.
        EXPECT_FALSE(logged("buildingSettleNow") || logged("[NEED]") || logged("What's this?"));
    }
};

TEST_F(ShippedStages, AreWiredAndCanBeWalked) {
    for (const Stage& stage : every_stage()) {
        SCOPED_TRACE(stage.scene_name);
        set_up_scene(stage.scene_name);
        expect_playable();
        // Compares what stands in the scene with what the runner has listed. The message names the
        // list to look at when an object was placed but not entered there.
        EXPECT_EQ(Scene::find_all<EnemyGenerator>().size(), runner()->z_gens->run_list.size()) << "`spawners`";
        EXPECT_EQ(Scene::find_all<DropGenerator>().size(), runner()->z_gens->drop_run_list.size()) << "`drops`";
        EXPECT_EQ(Scene::find_all<ADVentArea>().size(), runner()->adv_manager->areas().size()) << "`areas`";
    }
}

// Searches the whole tree, since the runner's component can sit at any depth of a scene.
bool holds_a_runner(const Value& value) {
    return value.key == "VornRunner" || std::ranges::any_of(value.items, holds_a_runner);
}

// A stage that no sector names is never played, and nothing else would notice.
TEST_F(ShippedStages, EveryStageSceneIsNamedByASector) {
    std::set<std::string> named{RandomStageMaker::scene_name, "arena"};  // the arena is this fixture's own
    for (const Stage& stage : every_stage()) named.insert(stage.scene_name);
    for (const std::string& scene : Content::document_names("scenes")) {
        if (holds_a_runner(*Content::document("scenes", scene))) {
            EXPECT_TRUE(named.contains(scene)) << scene << " is in no sector's `stage_arr`";
        }
    }
}

TEST_F(ShippedStages, EachSectorPlaysItsOwnMusic) {
    const auto piece_played = [this] {
        EXPECT_EQ(Scene::find_all<SoundManager>().size(), 1u);
        const Ref<AudioSource> source = SoundManager::instance()->bgm_audio_source;
        SoundManager::instance()->PlayRandomBGM_On(0.f, 0.f);
        // The sound may take some frames to start, so up to a second is allowed; after that the
        // result is a word that matches no piece.
        return run_until([source] { return source->is_playing(); }, 1.f) ? source->clip->name : "silence";
    };
    // The position in this list is the sector's index, so the order has to follow the campaign's.
    const std::array pieces{"music_beginning", "music_night", "music_daylight", "music_sunset", "music_nightmare"};
    for (std::size_t sector = 0; sector < pieces.size(); ++sector) {
        for (const Stage& stage : stages_of({campaign()->sector_info.at(sector)})) {
            set_up_scene(stage.scene_name);
            EXPECT_EQ(piece_played(), pieces[sector]) << stage.scene_name;
        }
    }
    set_up_scene("vorn_top_menu");
    EXPECT_EQ(piece_played(), "music_lobby");
}

TEST_F(ShippedStages, EveryRandomRoomHasAStartOnTheFloorAndAGoalInReach) {
    std::vector<std::pair<std::string, int>> rooms;
    for (const Stage& stage : stages_of(campaign()->sector_info)) {
        for (int room = 0; room < std::ssize(stage.sub_stage_info); ++room) rooms.emplace_back(stage.scene_name, room);
    }
    for (std::size_t seed = 0; seed < 100 && !HasFailure(); ++seed) {
        // The seeds go round the rooms: with 12 rooms, seed 14 plays the third. The loop ends at
        // the first failure, and the trace gives the seed to repeat it.
        const auto& [scene, room] = rooms[seed % rooms.size()];
        SCOPED_TRACE(fmt::format("seed {}: room {} of {}", seed, room, scene));
        // Seeding comes before the load, because the room is made from these random numbers while
        // the scene is set up.
        Rng::seed(seed);
        set_up_room(scene, room);
        expect_playable();
        expect_within<FormatPosition>(Reach(*runner()));
    }
}

TEST_F(ShippedStages, ARoomIsNotPlayedTwiceRunningUnlessNoOtherHasWeight) {
    const auto room_name = [] { return Scene::find<StageRoom>()->object().name(); };
    std::string last;
    for (int visit = 0; visit < 8; ++visit) {
        set_up_room("stage_0_3", 0);
        // The exchange hands back the name from the visit before and stores the new one for the
        // next.
        EXPECT_NE(room_name(), std::exchange(last, room_name()));
    }
    auto& rooms = campaign()->GetCurrentSubStage()->arr_room_info;
    // Changes the campaign's own data through the reference. Only the room played last keeps a
    // weight of 1, so it has to come again in spite of the rule against repeats.
    for (int i = 0; i < std::ssize(rooms); ++i) rooms[i].dice = i == campaign()->GetLastRoomIndex();
    set_up_room("stage_0_3", 0);
    EXPECT_EQ(room_name(), last);

    // With no weight left anywhere, no room is built at all.
    for (auto& room : rooms) room.dice = 0;
    set_up_room("stage_0_3", 0);
    EXPECT_FALSE(Scene::find<StageRoom>());
}

TEST_F(ShippedStages, ANumberedGateNeedsNoEventManager) {
    // The template is changed before the load, so the room is built from it without an event
    // manager and its gate must still be listed under number 0.
    find_template("graveyard_ring")->find_descendant("way_out")->get<AREA_INFO>()->adv_manager_template = nullptr;
    set_up_room("stage_0_3", 2);
    EXPECT_TRUE(runner()->doors.at(0));
}

TEST_F(ShippedStages, RoomsPayASilverBoxAndLeadToTheStageWithoutAdvancingIt) {
    // A term of 0 makes a themed stage due at once, and cutting the list to one stage settles
    // which it will be.
    campaign()->theme_info._min_term = campaign()->theme_info._max_term = 0;
    campaign()->theme_info.sector_info.resize(1);
    campaign()->theme_info.sector_info[0]->stage_arr.resize(1);
    set_up_room("stage_0_3", 0);
    // Each pair holds the pop shown by the scene being won and the scene after it: the room leads
    // to the hoard, the hoard back to a random room, and that room to the stage itself.
    for (const auto& [reward, next_scene] : {std::pair(Qop_Pop::KIND::GOT, "theme_hoard"),
                                             {Qop_Pop::KIND::MISSION, "random_stage_00"},
                                             {Qop_Pop::KIND::GOT, "stage_0_3"}}) {
        wait_for_play();
        runner()->setToMissionSuccess();
        EXPECT_EQ(Qop_Pop::TOP_POP()->pop_kind(), reward);
        const Ref<VornRunner> won = runner();
        // Waits for the old runner to be destroyed rather than for a scene name, so a wrong
        // destination shows up in the comparison below.
        ASSERT_TRUE(tap_until([won] { return !won; }));
        EXPECT_EQ(Scene::name(), next_scene);
    }
    // The campaign's target must still be the same stage, since winning its rooms is not winning
    // the stage.
    EXPECT_EQ(campaign()->GetTargetSenarioStageName(), "stage_0_3");
}

}  // namespace
}  // namespace vorn
