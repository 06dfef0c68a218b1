/*
 * Ties a period of battle events to the running stage: it hooks itself into the events, counts the
 * period down each frame and turns what they make into enlisted enemies. The events call back for
 * two things, the free share of the enemy limit and the delivery of the objects made.
 */
#include "game/stage/battle/vorn_battle_period.h"

#include "game/ai/ai_manager.h"
#include "game/ai/ground.h"
#include "game/ai/loot/stage_level_info.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/enemy_order.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/hub/game_control.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(VornBattlePeriod)

void VornBattlePeriod::on_start() {
    for (const Ref<GunEvent> event : period.event_templates_arr) {
        const Ref<BattleEvent> battle = event.as<BattleEvent>();
        if (!battle) continue;
        battle->init();
        battle->setCreateEnemyCallback({this, &VornBattlePeriod::send_in});
        battle->setCreateEnemyLinkageCallback({this, &VornBattlePeriod::free_share});
    }
    match_player_level(dropper, stage_level_info);
    period.init(false);
    // Loading has to follow init, which sets the timer and the run count anew.
    period.tryLoad();
}

void VornBattlePeriod::on_update() {
    const Ref<VornRunner> runner = VornRunner::Instance();
    // While this holds, neither the countdown nor the waves already started move on.
    if (!runner || runner->cur_state() != VornRunner::State::StageRunning || GameControl::pause_in_game ||
        runner->mission_state() != StageMission::STATE::RUN) {
        return;
    }
    const float tick = GameControl::frame_tick;
    if (period.runPeriod(tick)) {
        // Events are chosen by the current run count, so they must fire before startNewPeriod
        // raises it.
        period.executeEvent();
        period.startNewPeriod(false);
    }
    period.runningEvent(tick);
}

void VornBattlePeriod::send_in(const std::vector<Ref<Object>>& made) {
    VornRunner& runner = *VornRunner::Instance();
    const Vec3 player = runner.player_inst->object().position();
    int risen = 0;
    for (const Ref<Object> thing : made) {
        const Ref<Enemy> enemy = thing->get<Enemy>();
        if (!enemy) continue;  // a sign or an effect, which plays by itself
        thing->set_forward(ground_direction(thing->position(), player));
        enlist_enemy(*enemy, {.dropper = dropper ? dropper : enemy->dropper, .level = stage_level_info});
        ++risen;
    }
    runner.showEnemiesRisen(risen);
}

// With a cap of 20 and 6 AIs, one being the player, 5 / 20 is taken and 0.75 is free. A crowd
// above the cap gives 0, and a cap of 0 or less gives the full share.
float VornBattlePeriod::free_share(BattleEvent::MOB_COUNT_LINKAGE /*linkage*/) const {
    const int cap = VornRunner::Instance()->MAX_ENEMYS;
    if (cap <= 0) return 1.f;
    const int besides_player = AiManager::Instance()->ai_count() - 1;
    return std::clamp(1.f - static_cast<float>(besides_player) / static_cast<float>(cap), 0.f, 1.f);
}

}  // namespace vorn
