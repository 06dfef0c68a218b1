/*
 * Decides on each tick whether a stage's mission goes on, fails or succeeds. init loads the clock
 * and must run before the first runMission, which advances the clock for timed kinds and then
 * tests the goal where there is one.
 */
#include "game/stage/runner/stage_mission.h"

#include "game/ai/ai_manager.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/hub/game_control.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

void StageMission::init() {
    _remain_tick = mission_time;
    GameControl::pass_time_normalize = 0.f;
}

StageMission::STATE StageMission::runMission(float tick) {
    switch (mission_type) {
        case TYPE::KILL_EM_ALL_IN_TIME:
        case TYPE::IN_AREA_2D_IN_TIME:
            // The clock is tested before the goal, so reaching the goal on the very tick that uses
            // up the time still fails.
            if (!runClock(tick)) return STATE::FAIL;
            [[fallthrough]];
        case TYPE::KILL_EM_ALL:
        case TYPE::IN_AREA_2D: return isGoalReached() ? STATE::SUCCESS : STATE::RUN;
        case TYPE::ALIVE:
        // Here the end of the time is the success, not the failure.
        case TYPE::COLLECT: return runClock(tick) ? STATE::RUN : STATE::SUCCESS;
        default: return STATE::RUN;
    }
}

bool StageMission::runClock(float tick) {
    _remain_tick = std::max(_remain_tick - tick, 0.f);
    const bool has_time = _remain_tick > 0.f;
    // The share of time used: with 60 seconds in all and 45 left it is 15 / 60 = 0.25. A mission
    // time of zero or less has no time left and takes the 1, so it never divides.
    GameControl::pass_time_normalize = has_time ? (mission_time - _remain_tick) / mission_time : 1.f;
    return has_time;
}

bool StageMission::isGoalReached() const {
    if (!is_area_mission()) return checkKillEmAll();
    return checkInArea2D(VornRunner::Instance()->player_inst->object().local_position());
}

bool StageMission::checkInArea2D(Vec3 local_position) const {
    if (mission_objs.size() < 2 || !mission_objs[0] || !mission_objs[1]) {
        Log::error("[CHECK THIS] an area mission needs the goal's two corners in mission_objs");
        return false;
    }
    const Vec3 low = mission_objs[0]->local_position();
    const Vec3 high = mission_objs[1]->local_position();
    // The borders count as inside and height is ignored. Each low corner must really be the lower
    // one in x and z, or no position fits.
    return local_position.x >= low.x && local_position.x <= high.x && local_position.z >= low.z &&
           local_position.z <= high.z;
}

bool StageMission::checkKillEmAll() const {
    for (const Ref<Object> target : mission_objs) {
        if (!target) continue;
        QopStageTop::RefreshMissionArrow(target);
        return false;
    }
    // Reached only when no listed object is left; success then also needs this search to find
    // nobody.
    return !AiManager::Instance()->searchOppoentFirst(GunGo::HOSTILE::FRIEND);
}

}  // namespace vorn
