/*
 * Keeps a fight going at a steady size so that its frames can be timed. The constructor loads the
 * stage, lets a bot get the mission running, notes where the player stands and then calls
 * keep_going while the crowd closes in. From then on the caller repeats keep_going before each
 * frame, which restores the player's health, turns the aim and replaces the fallen. require_kills
 * belongs at the end, as it looks at the kills so far.
 */
#include "bench/battle.h"

#include "game/ai/ai_manager.h"
#include "game/ai/spawning/enemy_order.h"
#include "game/characters/base/gun_ch_stats.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/tutorial.h"
#include "game/stage/tutorials/tutorial_manager.h"
#include "game/ui/pops/qop_pop.h"
#include "playtest/bot/bot.h"

namespace bench {
namespace {

/// An open yard whose mission lasts 75 seconds. The row in which the player starts is free of obstacles.
constexpr const char* battle_scene = "stage_0_2";
constexpr float free_row_reach = 4.f;
constexpr std::array enemy_templates{"skeleton", "zombie"};
constexpr double seconds_to_close_in = 5.;
constexpr float aim_degrees_a_second = 20.f;
constexpr float endless_hit_points = 1e6f;

// There is no runner while none exists yet, so that is tested before its state. An open pop-up or
// a pause also counts as not fighting.
bool is_fighting() {
    const Ref<VornRunner> runner = VornRunner::Instance();
    return runner && runner->mission_state() == StageMission::STATE::RUN && !Qop_Pop::TOP_POP() &&
           !GameControl::pause_in_game;
}

void skip_lessons() {
    const Ref<TutorialManager> lessons = DontDestroyRes::Instance()->tutorial_manager;
    for (const auto& entry : lessons->arStageTutorial) lessons->SaveDisk(entry.tutorial_template->tutorial_tag);
}

}  // namespace

Battle::Battle(playtest::Driver& driver, int enemy_count) : enemy_count_(enemy_count) {
    driver.load_scene(battle_scene);
    skip_lessons();
    playtest::Bot bot;
    driver.run(30., is_fighting, [&] { bot.clear_the_way(); });
    // The bot lets go before hands_ takes over the aiming.
    bot.lift_fingers();
    // reinforce() places enemies around this point, so it has to be known before the first
    // keep_going().
    player_start_ = VornRunner::Instance()->player_inst->object().position();
    driver.run(seconds_to_close_in, {}, [this] { keep_going(); });
}

void Battle::keep_going() {
    if (!is_fighting()) throw playtest::Failure("the fight is not running");
    PlayerKespChAI& player = *VornRunner::Instance()->player_inst;
    for (const int kind : {GunChStats::MAX, GunChStats::CUR}) player.stats->hp().setStats(kind, endless_hit_points);
    // The aim follows the game's clock: 4.5 seconds turn it by 90 degrees, and a full circle takes
    // 18.
    const float heading = aim_degrees_a_second * static_cast<float>(Time::now());
    hands_.aim(player.right_pad, angle_axis(heading, axis::up) * axis::forward);
    // The living are counted once, before the loop: with 57 left of 60 it places three.
    for (int living = AiManager::Instance()->remain_ch_opponent(); living < enemy_count_; ++living) reinforce();
}

void Battle::require_kills() const {
    if (VornRunner::Instance()->kill_opponent_num() == 0) throw playtest::Failure("no enemy fell");
}

void Battle::reinforce() {
    // The running count alternates the templates, beginning with the skeleton.
    const Ref<Enemy> source = find_template(enemy_templates[enemies_placed_++ % enemy_templates.size()])->get<Enemy>();
    // Spreads enemies widely along x but hardly along z, which keeps them in the free row.
    const Vec3 offset(Rng::real(-free_row_reach, free_row_reach), 0.f, Rng::real(-.3f, .3f));
    if (!place_enemy({.source = source,
                      .position = player_start_ + offset,
                      .rotation = random_heading(),
                      .dropper = source->dropper,
                      .rises = false})) {
        throw playtest::Failure("an enemy could not be placed");
    }
}

}  // namespace bench
