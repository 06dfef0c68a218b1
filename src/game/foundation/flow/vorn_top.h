#pragma once

#include "game/services/game_service/user_achieve.h"

namespace vorn {

class DontDestroyRes;
class Tutorial;
class VornEnding;
class VornSectorManager;

/// Runs the top scene: opens it, walks through what is owed to the player, and starts the runs. It is disabled while
/// it waits for the curtain, a pop or a delay.
class VornTop : public Component {
    COMPONENT(VornTop, Component)

    ENUM(State, None = -1, Loading, JustOpenWall, CheckEnding, RunEnding, CheckAllPendingRewards, Prepare,
         RewardRightNow, CheckTutorial, InTopPage, InTopDungeonPage, READY_Scenario, MoveToGameSceneForScenario,
         READY_Unlimit, MoveToGameSceneForUnlimit, READY_Treasure, MoveToGameSceneForTreasure, REVIVAL, START_TOP);
    ENUM(result_checkTutorial, executedTutorial, Nothing, AlreadyExist);

    Ref<DontDestroyRes> hub_template;
    FIELDS(hub_template)

    static Ref<VornTop> Instance();

    State cur_state() const { return _cur_state; }
    void ChangeState(State state) { _cur_state = state; }
    /// The state is set at once and runs after the wait.
    void startChangeStateAfter(State state, float passing_time);
    /// Unlocks and pays the achievement in a second, once no finger is down.
    void JustUnlock_n_RewardRightNow(UserAchieve::IDX what);

private:
    void on_create() override;
    void on_update() override;

    void run_state();
    void resume_in(State state);
    Routine ChangeStateAfter(State state, float passing_time);
    void start_top();
    void open_top_page();
    void check_ending();
    void ending_finished();
    void pay_next_pending_reward();
    void rewardNow_finished() { resume_in(State::CheckAllPendingRewards); }
    void reward_right_now();
    bool showRatingPop();
    void view_rating_pop_closed(bool is_ok);
    result_checkTutorial checkTutorial();
    void check_tutorial_or_advice();
    Routine get_ready(State next_state);
    void leave_through(void (DontDestroyRes::*load_scene)());
    void revive();

    State _cur_state = State::None;
    UserAchieve::IDX _reward_rightnow_idx = UserAchieve::IDX::None;
    Ref<VornSectorManager> _sector_man;
    Ref<VornEnding> _gun_ending;
    Ref<Tutorial> _cur_tutorial_inst;
};

}  // namespace vorn
