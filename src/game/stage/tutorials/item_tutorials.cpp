/*
 * Puts up a short line for two kinds of lesson. One then waits to be ended from outside; the other
 * starts a routine that hangs an arrow between the player and the first door, and its clear check
 * depends on whether that arrow was made.
 */
#include "game/stage/tutorials/item_tutorials.h"

#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/effects/looks/facing.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(VornItemTutorial)
REGISTER_COMPONENT(VornTriggerTutorial)

void VornItemTutorial::startNextStep() {
    showShortFloating();
    startToCheckClear();
}

void VornTriggerTutorial::startNextStep() {
    Tutorial::startNextStep();
    // With neither a line nor a button the base step has already ended the lesson, so no routine
    // may start.
    if (!is_over()) start_routine(pointAtDoor());
}

Routine VornTriggerTutorial::pointAtDoor() {
    if (showShortFloating()) co_await wait_seconds(reading_time);
    if (dir_arrow_template && !gun_runner->doors.empty() && gun_runner->doors[0]) {
        _inst_arrow = instantiate(dir_arrow_template, {.position = gun_runner->player_position()});
        _inst_arrow->start_pivot = gun_runner->player_inst->object();
        _inst_arrow->target_world_pos = gun_runner->doors[0]->object().position();
        set_shown(_inst_arrow, true);
        co_await wait_seconds(looking_time);
    }
    startToCheckClear();
}

bool VornTriggerTutorial::runToCheckClear() {
    return _inst_arrow ? gun_runner->mission_state() == StageMission::STATE::SUCCESS : Tutorial::runToCheckClear();
}

void VornTriggerTutorial::DestroyTimer() {
    // The arrow is an object of its own and would outlive the lesson.
    discard(_inst_arrow);
    Tutorial::DestroyTimer();
}

}  // namespace vorn
