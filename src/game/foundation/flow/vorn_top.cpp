/*
 * Steps the top scene through its states: raise the curtain, open the lobby or dungeon page, then
 * show a due ending, pay pending rewards, ask for a rating and offer a lesson. Run starts and
 * revival enter the same machine through ChangeState. Most waits disable the component, which
 * halts on_update, and a callback or routine enables it again with the state to run next. The hub
 * must exist before the first state runs, since the states and the player's update reach for it.
 */
#include "game/foundation/flow/vorn_top.h"

#include "engine/platform/device.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/progression/player_death_info.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/lobby/qop_top_view.h"
#include "game/screens/pops/vorn_ending.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/analytics/rating.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/tutorials/tutorial.h"
#include "game/stage/tutorials/tutorial_manager.h"
#include "game/ui/pops/qop_dialog.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

using Where = GameControl::Where;

constexpr float pause_seconds = 1.f;  // between one thing that the player is shown and the next

}  // namespace

REGISTER_COMPONENT(VornTop)

Ref<VornTop> VornTop::Instance() { return scene_instance<VornTop>(); }

void VornTop::on_create() {
    ChangeState(State::Loading);
    EnvInfo::Instance()->init();
    DontDestroyRes::make_once(hub_template);
}

void VornTop::on_update() {
    // Spends one update before the curtain is raised, and skips the player's update in that frame.
    if (_cur_state == State::Loading) return ChangeState(State::JustOpenWall);
    run_state();
    // Runs after the state step, even if that step has just disabled the component; later frames
    // are skipped until it is enabled again.
    DontDestroyRes::Instance()->player_inst->top_run(Time::delta());
}

void VornTop::run_state() {
    switch (_cur_state) {
        case State::JustOpenWall:
            // The state stays JustOpenWall until the curtain is up, so an enabled component would
            // ask for it again every frame.
            set_enabled(false);
            return VornUI::Instance()->qd_wall->openUpWall({this, [this] { resume_in(State::START_TOP); }});
        case State::START_TOP: return start_top();
        case State::CheckEnding: return check_ending();
        case State::CheckAllPendingRewards: return pay_next_pending_reward();
        case State::Prepare:
            // A pop that cannot be shown returns false, and the flow moves on to the lesson
            // instead of waiting for a close that would not come.
            if (Rating::IsNeedRating() && showRatingPop()) return set_enabled(false);
            return ChangeState(State::CheckTutorial);
        case State::RewardRightNow: return reward_right_now();
        case State::CheckTutorial: return check_tutorial_or_advice();
        case State::READY_Scenario: return start_routine(get_ready(State::MoveToGameSceneForScenario));
        case State::READY_Unlimit: return start_routine(get_ready(State::MoveToGameSceneForUnlimit));
        case State::READY_Treasure: return start_routine(get_ready(State::MoveToGameSceneForTreasure));
        case State::MoveToGameSceneForScenario:
            return leave_through(&DontDestroyRes::load_stage_scene_ForScenario_WithRandomRoom);
        case State::MoveToGameSceneForUnlimit: return leave_through(&DontDestroyRes::load_stage_scene_ForUnlimit);
        case State::MoveToGameSceneForTreasure: return leave_through(&DontDestroyRes::load_stage_scene_ForTreasure);
        case State::REVIVAL: return revive();
        // States such as RunEnding and the two page states do nothing here and wait for
        // ChangeState from elsewhere.
        default: return;
    }
}

void VornTop::resume_in(State state) {
    set_enabled(true);
    ChangeState(state);
}

void VornTop::startChangeStateAfter(State state, float passing_time) {
    start_routine(ChangeStateAfter(state, passing_time));
}

// The state is set first but cannot run, since on_update is off until the wait ends. A ChangeState
// during the wait therefore replaces what runs afterwards.
Routine VornTop::ChangeStateAfter(State state, float passing_time) {
    ChangeState(state);
    set_enabled(false);
    co_await wait_seconds(passing_time);
    set_enabled(true);
}

// ---- Arriving ----

void VornTop::start_top() {
    // A reference, so the value loaded below also corrects the game-wide one.
    Where& where = GameControl::Where_am_i;
    if (where != Where::Top && where != Where::TopDungeon) {
        Log::warning("[INFO] Maybe When start VornTop...  {}", enum_name(where));
        where = DontDestroyRes::Instance()->player_death_info->LoadDisk();
    }
    // Any value other than TopDungeon, even one just loaded from disk, leads to the lobby page.
    // The dungeon page skips the ending, reward and rating steps.
    if (where == Where::TopDungeon) {
        VornUI::Instance()->changeCurPage(VornView::TYPE::TOP_DUNGEON);
        ChangeState(State::InTopDungeonPage);
    } else {
        open_top_page();
    }
    SoundManager::instance()->PlayRandomBGM_On(QvDef::BGM_TERM_MIN_TOP, QvDef::BGM_TERM_MAX_TOP);
}

void VornTop::open_top_page() {
    VornUI::Instance()->changeCurPage(VornView::TYPE::TOP);
    ChangeState(State::CheckEnding);
}

void VornTop::revive() {
    play_sound(SoundFx::KIND::Revival_Success);
    // VornStart picks its destination from the saved whereabouts, so a record left at TopDungeon
    // would send the player back there at the next launch.
    DontDestroyRes::Instance()->player_death_info->saveDiskWhere(Where::Top);
    GameControl::Where_am_i = Where::Top;
    open_top_page();
}

// ---- What is owed to the player ----

void VornTop::check_ending() {
    _sector_man = DontDestroyRes::Instance()->sector_manager;
    if (!_sector_man->LoadEndingShow()) return ChangeState(State::CheckAllPendingRewards);
    // RunEnding has no step of its own, so the component can stay enabled while the ending plays
    // without opening it twice.
    ChangeState(State::RunEnding);
    _gun_ending = copy_under(_sector_man->ending_info, VornUI::Instance()->pop_manager->object());
    _gun_ending->init(EnvInfo::Instance()->GetCamera(EnvInfo::POP));
    _gun_ending->openNow({this, [this](const Qop_Pop_Result*) { ending_finished(); }});
}

void VornTop::ending_finished() {
    discard(_gun_ending);
    // The mark goes once the ending has closed, not when it opens.
    _sector_man->deleteEndingShow();
    ChangeState(State::CheckAllPendingRewards);
}

// Pays one reward per pass. Its callback returns to CheckAllPendingRewards, so two pending rewards
// take two paying passes and a third that finds None and goes on to Prepare.
void VornTop::pay_next_pending_reward() {
    const UserAchieve::IDX pending = UserAchieve::GetPendingReward();
    if (pending != UserAchieve::IDX::None &&
        UserAchieve::rewardNow_atTop(pending, {this, &VornTop::rewardNow_finished})) {
        return set_enabled(false);
    }
    // Also reached when a pending reward could not be started, so that a refusal does not hold up
    // the lobby.
    ChangeState(State::Prepare);
}

void VornTop::JustUnlock_n_RewardRightNow(UserAchieve::IDX what) {
    // Stored in a member because the reward is handled in a later update, after the pause.
    _reward_rightnow_idx = what;
    startChangeStateAfter(State::RewardRightNow, pause_seconds);
}

void VornTop::reward_right_now() {
    // Leaves the state as it is, so the check repeats every update until the input is idle.
    if (WInput::instance()->first_state() != WInput::INPUT_ST::NONE) return;
    if (!UserAchieve::JustUnlock_n_RewardRightNow(_reward_rightnow_idx)) return ChangeState(State::CheckTutorial);
    set_enabled(false);
    _reward_rightnow_idx = UserAchieve::IDX::None;
}

bool VornTop::showRatingPop() {
    const auto dialog = VornUI::Instance()->pop_manager->SearchPop(Qop_Pop::KIND::DIALOG).as<Qop_Dialog>();
    // An open dialog belongs to some other message, and resetting it here would wipe that message.
    if (!dialog || dialog->IsAlreadyOpeningOrOpened()) return false;
    play_sound(SoundFx::KIND::Open_pop);
    dialog->resetAll();
    dialog->setTitle(localized("RATING_T"));
    dialog->setInfoText(localized("RATING_I"));
    dialog->show_ok(Qop_Dialog::OK_KIND::Check);
    dialog->openNow(
        {this, [this](const Qop_Pop_Result* result) { view_rating_pop_closed(Qop_Dialog_Result::accepted(result)); }});
    return true;
}

void VornTop::view_rating_pop_closed(bool is_ok) {
    Rating::recordState(is_ok ? Rating::State::Ok : Rating::State::Later);
    if (is_ok) Device::open_link(Rating::rating_link());
    FireBase_Analytics::AnalyticsReview(is_ok);
    // The pop left the component disabled; this enables it again after the pause.
    startChangeStateAfter(State::CheckTutorial, pause_seconds);
}

void VornTop::check_tutorial_or_advice() {
    // Evaluated before the page is looked at, so a lesson can start whichever page is current.
    // Both a new lesson and one still present suppress the daily gem and mail checks.
    const bool has_no_lesson = checkTutorial() == result_checkTutorial::Nothing;
    if (const auto lobby = VornUI::Instance()->cur_page().as<Qop_TopView>(); lobby && has_no_lesson) {
        lobby->CheckDailyGem();
        lobby->CheckToSendMailOrNot();
    }
    ChangeState(State::InTopPage);
}

VornTop::result_checkTutorial VornTop::checkTutorial() {
    const auto lesson = DontDestroyRes::Instance()->tutorial_manager->GetTopTutorialTemplate();
    if (!lesson) return result_checkTutorial::Nothing;
    // Keeps a second pass through CheckTutorial from laying another copy over a lesson in
    // progress.
    if (_cur_tutorial_inst) return result_checkTutorial::AlreadyExist;
    _cur_tutorial_inst = instantiate(lesson);
    _cur_tutorial_inst->object().set_active(true);
    return result_checkTutorial::executedTutorial;
}

// ---- Leaving ----

Routine VornTop::get_ready(State next_state) {
    // The state is still the READY one during the pause; left enabled, on_update would start this
    // routine again every frame. Unlike ChangeStateAfter, the next state is set after the wait.
    set_enabled(false);
    play_sound(SoundFx::KIND::Game_Start);
    co_await wait_seconds(pause_seconds);
    resume_in(next_state);
}

// The hub is the callback's target because it is kept across scenes, while this component belongs
// to the scene being left. The caller chooses which of its loaders runs once the curtain is down.
void VornTop::leave_through(void (DontDestroyRes::*load_scene)()) {
    set_enabled(false);
    VornUI::Instance()->qd_wall->closeDownWall({DontDestroyRes::Instance(), load_scene});
}

}  // namespace vorn
