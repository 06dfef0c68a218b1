/*
 * Drives a lesson through its life: wait for the moment, show the steps one by one, wait for the
 * player, then save and clean up. _act decides what on_update polls, DoesExecuteNow or
 * runToCheckClear, and is None in between, when pops, routines or callbacks carry the lesson on.
 * Once the steps run out, startNextStep takes over; showSuccess then ends the lesson once and
 * calls DestroyTimer, which asks for the next tutorial or a reward. A subclass that overrides
 * DestroyTimer must call the base version last, since it destroys the object.
 */
#include "game/stage/tutorials/tutorial.h"

#include "game/ai/ai_manager.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/boxes/gun_box.h"
#include "game/foundation/flow/vorn_top.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/screens/lobby/qop_top_view.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/hinter.h"
#include "game/stage/tutorials/tutorial_manager.h"
#include "game/ui/notices/notice_line.h"
#include "game/ui/pops/qop_just_notice_pop.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(Tutorial)
REGISTER_COMPONENT(VornSkillTutorial)
REGISTER_COMPONENT(VornBuyTutorial)

namespace {

// Of the marker, in the target's own units.
constexpr float height_above_enemy = 2.f;
constexpr float height_above_box = .5f;

}  // namespace

Ref<Qop_PopManager> Tutorial::pop_manager() { return VornUI::Instance()->pop_manager; }

// ---- Waiting for its moment ----

bool Tutorial::HaveMetPrecondition() const {
    const Ref<DontDestroyRes> hub = DontDestroyRes::Instance();
    const Precondition& need = precondition;
    const auto is_done = [&](Ref<Tutorial> other) {
        return !other || hub->tutorial_manager->IsCompleted(other->tutorial_tag);
    };
    // Conditions that are not set pass: an UNKNOWN only_stage fits any stage, and without a
    // link_achieve no reward is looked at. A linked reward must still be Yet.
    return (need.only_stage.kind == SectorKind::UNKNOWN || hub->sector_manager->IsCurrentStage(need.only_stage)) &&
           hub->sector_manager->IsClear(need.need_stage_clear) && std::ranges::all_of(need.pre_tutorials, is_done) &&
           (need.link_achieve == UserAchieve::IDX::None ||
            UserAchieve::GetRewardState(need.link_achieve) == UserAchieve::RewardState::Yet);
}

bool VornSkillTutorial::HaveMetPrecondition() const {
    return Tutorial::HaveMetPrecondition() && DontDestroyRes::IsMyHP_XPFull();
}

void Tutorial::on_start() {
    gun_runner = VornRunner::Instance();
    _act = ACT::CheckExecute;
    runToCheckExecute();
}

void Tutorial::on_update() {
    if (_act == ACT::CheckExecute) {
        runToCheckExecute();
    } else if (_act == ACT::CheckClear && runToCheckClear()) {
        showSuccess();
    }
}

void Tutorial::runToCheckExecute() {
    if (_is_over || !DoesExecuteNow()) return;
    // Cleared before the step is shown: showing it can run straight through to startNextStep,
    // which may set CheckClear, and a later None would wipe that out.
    _act = ACT::None;
    showCurrentStep();
}

bool Tutorial::DoesExecuteNow() {
    if (Qop_Pop::TOP_POP()) return false;
    // In a stage a lesson waits for play: shown over the pause, it would take the player back to the fight.
    if (GameControl::is_in_stage() && !is_play_on_screen()) return false;
    if (execute_view_type != VornView::TYPE::UNKNOWN && !VornUI::Instance()->IsEqualCurPage(execute_view_type)) {
        return false;
    }
    // The search goes last because a hit is not only an answer: it can also hang the marker on the
    // target.
    return search_type == GunGo::GO_TYPE::UNKNOWN || searchTarget();
}

bool Tutorial::searchTarget() {
    const Ref<AiManager> registry = gun_runner->ai_manager;
    const Vec3 center = gun_runner->player_position();
    const bool is_for_enemy = search_type == GunGo::GO_TYPE::PEOPLE;
    if (is_for_enemy) {
        _search_inst = object_of(registry->searchAliveOppoenetFirst(GunGo::HOSTILE::FRIEND, center, search_range));
    } else if (search_type == GunGo::GO_TYPE::BOX) {
        _search_inst = object_of(registry->searchOppoentBoxFirst(center, search_range));
    } else {
        Log::error("[NEED] coding: {}", enum_name(search_type));
    }
    if (_search_inst && template_here_point) {
        const Ref<Object> marker = instantiate(template_here_point);
        // As a child the marker moves with its target and goes when the target is destroyed.
        marker->set_parent(_search_inst);
        marker->set_local_position(axis::up * (is_for_enemy ? height_above_enemy : height_above_box));
    }
    return static_cast<bool>(_search_inst);
}

// ---- The steps ----

void Tutorial::showCurrentStep() {
    // With two infoes, _cur_tut 0 and 1 show a step each and 2 starts the waiting; with none,
    // waiting starts at once.
    if (_cur_tut < infoes.size()) {
        showTutorialDlg(infoes[_cur_tut]);
    } else {
        startNextStep();
    }
}

void Tutorial::nextNow() {
    ++_cur_tut;
    showCurrentStep();
}

void Tutorial::PauseInGame() {
    if (GameControl::is_in_stage()) GameControl::pause_in_game = true;
}

void Tutorial::showTutorialDlg(const Info& step) {
    PauseInGame();
    const Ref<Hinter> hinter = pop_manager()->ShowHinter(step);
    if (hinter && step.show_hand && !step.show_rect && hinter->update_hand_trans()) {
        // Remembered across steps: a later step without a hand leaves it in place for
        // startNextStep.
        _last_btn = hinter->update_hand_trans()->get<JustBtn>();
    }
    // Blocking comes before the hinted button is switched on again below, or it would be blocked
    // along with the rest.
    blockPageOf(step);
    // A step without a notice line goes on when its pop closes; one with a line goes on
    // immediately.
    if (!step.notice_line_template) return showNoticePop(step);
    if (step.only_enable && _last_btn) _last_btn->SetBoxCollider(true);
    nextNow();
}

void Tutorial::blockPageOf(const Info& step) {
    if (!step.only_enable) return;
    // Kept for recheckTutorial, which gives the buttons back.
    _block_view = VornUI::Instance()->SearchPage(step.view_type);
    if (_block_view) _block_view->BlockAllButtons();
}

void Tutorial::showBottomLine(const Info& step) {
    blockPageOf(step);
    if (!step.tutorial_tag.empty()) pop_manager()->showNoticeBottom(step.tutorial_tag.front(), step.view_type);
}

void Tutorial::showNoticePop(const Info& step) {
    const auto pop = pop_manager()->SearchPop(Qop_Pop::KIND::JUST_NOTICE).as<Qop_JustNoticePop>();
    // Without the pop nothing would ever call back, so the step is skipped.
    if (!pop) return nextNow();
    if (!pop->IsAlreadyOpeningOrOpened()) {
        play_sound(SoundFx::KIND::Open_pop);
        pop->resetAll();
    }
    for (const TextTag& tag : step.tutorial_tag) pop->setNoticeLine("", 0.f, localized(tag));
    pop->openNow({this, [this, pop](const Qop_Pop_Result*) {
                      if (!pop->was_backed_out() || !GameControl::is_in_stage()) return nextNow();
                      // The back key asked for the pause, not for the fight that follows the notice: the notice comes
                      // again with play.
                      gun_runner->stage_view()->runBackKey();
                      // _cur_tut has not moved, so the same step is shown when DoesExecuteNow next
                      // agrees.
                      _act = ACT::CheckExecute;
                  }});
}

bool Tutorial::is_play_on_screen() const {
    const Ref<Qop_StageView> play = gun_runner ? gun_runner->stage_view() : nullptr;
    return play && VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE) && play->act() == ScreenPage::ACT::OPENED;
}

// ---- Waiting for the player ----

void Tutorial::startNextStep() {
    const bool has_line = showShortFloating();
    // With a line but no button neither branch runs and _act stays None: the end must then come
    // from a subclass or another caller.
    if (_last_btn) {
        waitForButton();
    } else if (!has_line) {
        showSuccess();
    }
}

void Tutorial::waitForButton() {
    startToCheckClear();
    _last_btn->SetBoxCollider(true);
}

void Tutorial::startToCheckClear() {
    _act = ACT::CheckClear;
    // The pause that a step set ends here, and only on the stage page, so that play does not run
    // on behind another one.
    if (need_resume && GameControl::is_in_stage() && VornUI::Instance()->IsEqualCurPage(VornView::TYPE::STAGE)) {
        GameControl::pause_in_game = false;
    }
}

bool Tutorial::runToCheckClear() { return _last_btn ? _last_btn->isPushed() : WInput::is_tapped(); }

bool Tutorial::showShortFloating() {
    if (short_tag.empty()) return false;
    if (GameControl::is_in_lobby()) Qop_TopView::showShortFloating(localized(short_tag));
    if (GameControl::is_in_stage()) QopStageTop::showShortFloating(localized(short_tag));
    // True only when a line was put up for the current mode; the lessons' routines wait for
    // reading on that answer.
    return GameControl::is_in_lobby() || GameControl::is_in_stage();
}

void Tutorial::destroyShortFloating() {
    if (short_tag.empty()) return;
    if (GameControl::is_in_lobby()) Qop_TopView::deleteShortFloating(localized(short_tag));
    if (GameControl::is_in_stage()) QopStageTop::deleteShortFloating(localized(short_tag));
}

// ---- The end ----

void Tutorial::showSuccess() {
    // A callback and the clear check may both report success; only the first saves and cleans up.
    if (std::exchange(_is_over, true)) return;
    _act = ACT::None;
    // A routine left waiting could wake and start the clear check of an ended lesson.
    stop_routines();
    // Saved before DestroyTimer asks for the next tutorial check, so this lesson already counts as
    // completed there.
    DontDestroyRes::Instance()->tutorial_manager->SaveDisk(tutorial_tag);
    if (!sucess_tag.empty()) {
        play_sound(SoundFx::KIND::Mission_clear);
        pop_manager()->ShowNoticeLineNoBG(QvDef::achieve_icon, .007f, localized(sucess_tag));
    }
    DestroyTimer();
}

void Tutorial::DestroyTimer() {
    pop_manager()->DestroyHinter();
    destroyShortFloating();
    recheckTutorial();
    destroy(object());
}

void Tutorial::on_destroy() {
    // The floating line is kept in a static, and would follow a player who leaves in mid-lesson into the next stage.
    if (_is_over || short_tag.empty()) return;
    // Both screens are cleared without asking GameControl, since the lobby or stage that showed
    // the line may already be left.
    Qop_TopView::deleteShortFloating(localized(short_tag));
    QopStageTop::deleteShortFloating(localized(short_tag));
}

void Tutorial::recheckTutorial() {
    if (_block_view) _block_view->RevertOtherButtons();
    const UserAchieve::IDX achievement = precondition.link_achieve;
    // A reward takes the place of the next tutorial check, which is otherwise asked for after a
    // delay in the lobby and at once in a stage.
    const bool has_reward = achievement != UserAchieve::IDX::None;
    if (GameControl::is_in_lobby()) {
        if (has_reward) return VornTop::Instance()->JustUnlock_n_RewardRightNow(achievement);
        VornTop::Instance()->startChangeStateAfter(VornTop::State::CheckTutorial, 1.f);
    } else if (GameControl::is_in_stage()) {
        if (has_reward) return gun_runner->JustUnlock_n_RewardRightNow(achievement);
        gun_runner->ChangeState(VornRunner::State::CheckTutorial);
    }
}

}  // namespace vorn
