#pragma once

#include "engine/platform/device.h"
#include "game/characters/base/gun_ch_stats.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/tutorial.h"
#include "game/stage/tutorials/tutorial_manager.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/vorn_ui.h"
#include "support/engine_test.h"

namespace vorn {

/// A running stage with the real hub, display and player. No lesson interrupts it unless the test asks for them.
class StageTest : public EngineTest {
protected:
    /// An empty floor from -4.5 to 4.5 in x and z, with the player in the middle and a mission that lasts ten minutes.
    /// `yaml` is laid over it as the body of a scene that extends it: `with`, `children` and `plan` as for any stage
    /// (docs/stages.md). Place things under `runner`, `buildings`, `boxes`, `items` or `skewers`:
    ///
    ///     start_arena("children: {runner/enemy: {extends: skeleton, position: [2, 0, 0]}}");
    void start_arena(const std::string& yaml = "") {
        std::string scenes = R"(
arena_base:
  abstract: true
  extends: stage_base
  with: {mission: ALIVE, time: 600}
  plan:
    grid: |
      ###########
      #.........#
      #.........#
      #.........#
      #.........#
      #....P....#
      #.........#
      #.........#
      #.........#
      #.........#
      ###########
arena:
  extends: arena_base
)";
        for (const std::string_view line : split_lines(yaml)) scenes += fmt::format("  {}\n", line);
        define("scenes", scenes);
        start_stage("arena");
    }

    /// Loads a stage's scene and plays up to its first game frame.
    void start_stage(const std::string& scene) {
        load_scene(scene);
        if (!with_lessons) {
            for (const auto& entry : hub()->tutorial_manager->arStageTutorial) {
                hub()->tutorial_manager->SaveDisk(entry.tutorial_template->tutorial_tag);
            }
        }
        wait_for_play();
    }

    /// Taps pops away until a stage is running, this one or the next.
    static void wait_for_play() {
        ASSERT_TRUE(tap_until([] {
            return runner() && runner()->cur_state() == VornRunner::State::StageRunning && !Qop_Pop::TOP_POP() &&
                   runner()->mission_state() <= StageMission::STATE::RUN && !GameControl::pause_in_game;
        })) << "the stage did not start";
    }

    /// Taps whatever pop is open until `done` holds; false when that takes more than half a minute.
    static bool tap_until(const std::function<bool()>& done) {
        for (int tries = 0; tries < 100; ++tries) {
            if (run_until(done, .3f)) return true;
            if (Qop_Pop::TOP_POP()) tap(Screen::size() * Vec2(.5f, .2f));
        }
        return false;
    }

    static Ref<DontDestroyRes> hub() { return DontDestroyRes::Instance(); }
    static Ref<VornRunner> runner() { return VornRunner::Instance(); }
    static Ref<PlayerKespChAI> player() { return hub()->player_inst; }
    static float hit_points(Ref<GunCh> character) { return character->stats->hp().getCurFLT(); }
    static void move_player(Vec3 position) { player()->object().set_local_position(position); }

    /// The T on the active object of that name.
    template <class T>
    static Ref<T> named(std::string_view name) {
        const Ref<Object> found = Scene::find_object(name);
        return found ? found->get<T>() : nullptr;
    }

    bool with_lessons = false;
};

}  // namespace vorn
