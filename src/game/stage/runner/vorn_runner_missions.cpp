/*
 * Runs a mission from its start pop to the banking of what was earned. showMissionPop sets the
 * state to RUN, runMission asks the mission for its outcome, and the two setTo methods record the
 * outcome and open the result pop. The coins and experience stay in the runner's own counters
 * until a pop closes, a silver box opens or the player goes home; bankEarnings then empties them
 * into the saved wealth. _mission_state keeps a repeated outcome from being handled twice. Collect
 * missions differ throughout: their pop works out the sum, and bankEarnings leaves them alone.
 */
#include "game/ai/ai_manager.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/progression/player_death_info.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/screens/pops/qop_mission_pop.h"
#include "game/screens/pops/qop_mission_start_pop.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/game_service/game_center_manager.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

namespace {

using Type = StageMission::TYPE;
using MissionState = StageMission::STATE;

constexpr float building_icon_scale = .005f;

void add_building_line(Qop_MissionStartPop& pop) {
    const int count = QopStageTop::gen_bd_num();
    if (count <= 0) return;
    pop.setNoticeLine(QvDef::target_bd_icon, building_icon_scale,
                      count == 1 ? localized("M_KILL_OBJ") : compose(localized("M_KILL_OBJS"), count));
}

/// Empty while the pop is in use.
Ref<Qop_MissionPop> idle_result_pop(const VornUI& ui) {
    const auto pop = ui.pop_manager->SearchPop(Qop_Pop::KIND::MISSION).as<Qop_MissionPop>();
    return pop->IsAlreadyOpeningOrOpened() ? nullptr : pop;
}

// Counters that were already emptied arrive here as 0, and nothing is saved for them.
void bank(Ref<VornWealth> wealth, int amount) {
    if (amount > 0) wealth->increase_n_save_Quantity(amount);
}

}  // namespace

// ---- The start ----

void VornRunner::showMissionPop() {
    // Without a mission there is no start pop, and the state is not set to RUN.
    // show_mission_pop_finished relies on this to leave out the closing sound.
    if (mission.mission_type == Type::NONE) return show_mission_pop_finished();
    _mission_state = MissionState::RUN;
    play_sound(SoundFx::KIND::Mission_open);

    const auto pop = ui_stage_inst->pop_manager->SearchPop(Qop_Pop::KIND::MISSION_START).as<Qop_MissionStartPop>();
    pop->resetAll();
    // A level of 0 or more wins over the title. With -1 the title tag is tried, and an empty tag
    // sets neither.
    if (const int level = sector_man->GetStageLevel(); level >= 0) {
        pop->setStageLevel(level);
    } else if (const std::string title_tag = sector_man->GetTitleTag(); !title_tag.empty()) {
        pop->setTitle(localized(title_tag));
    }
    addMissionLines(pop);
    pop->openNow({this, [this](const Qop_Pop_Result*) { show_mission_pop_finished(); }});
    if (is_collecting()) startCollecting();
}

void VornRunner::addMissionLines(Ref<Qop_MissionStartPop> pop) {
    const auto add_timer_line = [&](std::string_view tag, std::string_view icon, float icon_scale) {
        // A time of 0 or less means no limit: neither the line nor the flag for showing the
        // remaining time is set.
        if (mission.mission_time <= 0.f) return;
        _is_show_mission_remain_time = true;
        pop->setNoticeLine(icon, icon_scale, compose(localized(tag), QvDef::ConverToStringTime(mission.mission_time)));
    };
    switch (mission.mission_type) {
        case Type::KILL_EM_ALL_IN_TIME:
        // A timed kind is the untimed one with a timer line in front, so it falls through to the
        // shared goals.
        case Type::IN_AREA_2D_IN_TIME: add_timer_line("M_TIME", QvDef::timer_icon, .008f); [[fallthrough]];
        case Type::KILL_EM_ALL:
        case Type::IN_AREA_2D:
            add_building_line(*pop);
            if (mission.is_area_mission()) {
                pop->setNoticeLine(QvDef::key_icon, .007f, localized("M_AREA_2D"));
            } else {
                pop->setNoticeLine(QvDef::enemy_icon, .006f, localized("M_KILL_ZOM"));
            }
            break;
        case Type::ALIVE:
            add_timer_line("M_ALIVE", QvDef::heart_icon, .007f);
            add_building_line(*pop);
            break;
        case Type::ADVCB_CALLBACK:
            pop->setNoticeLine(QvDef::target_bd_icon, building_icon_scale, localized("M_ADVCB"));
            add_building_line(*pop);
            break;
        case Type::COLLECT: add_timer_line("M_COLLECT", QvDef::heart_icon, .007f); break;
        case Type::NONE: break;
    }
}

void VornRunner::startCollecting() {
    const Ref<QopStageTop> display = _stage_view->top_ui;
    display->CreateNumPad();
    addHasItem(VornItem::KIND::CARD_BLUE, START_BLUE_CARD);
    addHasItem(VornItem::KIND::CARD_RED, START_RED_CARD);
    display->DestroyRemainEnemy();
    display->DestroyRemainBD();
}

// Reached when the start pop closes, or directly when there is no mission. The player is given the
// two pads only here, after the page has changed to STAGE.
void VornRunner::show_mission_pop_finished() {
    if (_mission_state == MissionState::RUN) play_sound(SoundFx::KIND::Mission_close);
    ui_stage_inst->changeCurPage(VornView::TYPE::STAGE);
    SoundManager::instance()->PlayRandomBGM_On(QvDef::BGM_TERM_MIN, QvDef::BGM_TERM_MAX);
    player_inst->right_pad = _stage_view->right_pad;
    player_inst->left_pad = _stage_view->left_pad;
    ChangeState(State::CheckTutorial);
}

// ---- While it runs ----

void VornRunner::runMission() {
    // While a lesson holds the player's stick or trigger, the mission's clock and the rage's wait with the spawners:
    // no stage is won or lost by standing in a lesson. Its goals are still judged.
    const float tick = holds_the_player() ? 0.f : GameControl::frame_tick;
    // Only a positive value means that a rage is still to come. With .02 left and a tick of .03
    // the count drops to -.01 and the rage starts; outRageNow then sets -1, so later frames skip
    // this block. A tick of 0 leaves the count as it is.
    if (_remain_tick_until_outrage > 0.f) {
        _remain_tick_until_outrage -= tick;
        if (_remain_tick_until_outrage <= 0.f) outRageNow();
    }
    const MissionState outcome = mission.runMission(tick);
    if (outcome == MissionState::FAIL) setToMissionFail();
    if (outcome == MissionState::SUCCESS) setToMissionSuccess();
}

void VornRunner::outRageNow() {
    _is_outrage = true;
    _remain_tick_until_outrage = -1.f;
    ui_stage_inst->pop_manager->ShowNoticeLine(localized("RAGE_NOW"));
    const Ref<VornSkill_SPEED> speed = DontDestroyRes::Skill_SPEED;
    // searchOppoentNext is not told which opponent came last, so the place in this walk is kept by
    // ai_manager. Starting another such search inside the loop could disturb it.
    for (auto opponent = ai_manager->searchOppoentFirst(GunGo::HOSTILE::FRIEND); opponent;
         opponent = ai_manager->searchOppoentNext(GunGo::HOSTILE::FRIEND)) {
        if (const auto enemy = opponent.as<Enemy>()) enemy->RageNow(speed->outrage_speed_f, speed->enemy_max_speed);
    }
}

// Only marks where to go. The mission still has to fail, and MissionFail_pop_finished reads the
// mark when its pop closes.
void VornRunner::reserve_goto_dungeon_topmenu() {
    _reserved_dungeon_topmenu = true;
    dont_destory_res->player_death_info->justDeathNow();
    FireBase_Analytics::PlayerDeathNow(stage_name);
}

void VornRunner::callbackPlayerDieFinish() {
    // A death changes the outcome only while the mission runs. Afterwards it is just logged.
    if (_mission_state == MissionState::RUN) return setToMissionFail();
    Log::info("[INFO] callbackPlayerDieFinish: {}", enum_name(_mission_state));
}

// ---- The end ----

void VornRunner::setToMissionSuccess() {
    // A dying player wins nothing: the mission fails when the dying is over.
    if (_mission_state == MissionState::SUCCESS || player_inst->is_die()) return;
    _mission_state = MissionState::SUCCESS;

    // checkSilverBoxDrop stands last because it hands the reward out as it answers. Moved forward,
    // it would also pay on a stage that does not qualify for a box.
    if (_next_to_scene_after_clear && !sector_man->IsRunningTheme() && checkSilverBoxDrop()) {
        ui_stage_inst->changeCurPage(VornView::TYPE::EMPTY_STAGE);
        play_sound(SoundFx::KIND::Mission_clear);
        GameCenterManager::AddKillZombies(_kill_opponent_num);
        if (is_collecting()) Log::error("[SOLVE THIS] somthing is wrong!!!!!");
        // No result pop follows a silver box, so what its closing would have banked is banked
        // here.
        bankEarnings();
        return ChangeState(State::ShowSilverBox);
    }

    const Ref<Qop_MissionPop> pop = idle_result_pop(*ui_stage_inst);
    if (!pop) return;
    // The bonus belongs to the last scene of a scenario stage. It waits in these two fields and is
    // added to the earnings in bankEarnings.
    if (!_next_to_scene_after_clear && sector_man->IsCurrent_ScenarioStage()) {
        _bonus_xp = DontDestroyRes::Skill_HP->GetBonusXP();
        _bonus_coin = DontDestroyRes::Skill_HP->GetBonusCoin();
    }
    play_sound(SoundFx::KIND::Mission_clear);
    showResult(pop);
    if (!is_collecting()) {
        pop->ShowBonusXP(_bonus_xp);
        pop->ShowBonusCoin(_bonus_coin);
    }
    pop->showVictoryEff();
    pop->openNow({this, &VornRunner::MissionSuccess_pop_finished});
}

void VornRunner::setToMissionFail() {
    // Records the failure and learns in the same step whether it was already recorded. The
    // mission's own FAIL and the end of the player's dying can both arrive here, and only the
    // first opens a pop.
    if (std::exchange(_mission_state, MissionState::FAIL) == MissionState::FAIL) return;
    const Ref<Qop_MissionPop> pop = idle_result_pop(*ui_stage_inst);
    if (!pop) return;
    if (sector_man->IsCurrent_ScenarioStage()) FireBase_Analytics::failedStage(stage_name);
    play_sound(SoundFx::KIND::Mission_fail);
    showResult(pop);
    pop->showDefeatEff();
    pop->openNow({this, &VornRunner::MissionFail_pop_finished});
}

void VornRunner::showResult(Ref<Qop_MissionPop> pop) {
    ui_stage_inst->changeCurPage(VornView::TYPE::EMPTY_STAGE);
    pop->resetAll();
    // A collect mission shows cards in place of kills and experience. The red count is passed as
    // at least 1: 0 becomes 1, while 3 stays 3.
    if (is_collecting()) return pop->ShowCard(_got_coin, _blue_card_num, std::max(_red_card_num, 1));
    pop->ShowKill(_kill_opponent_num);
    pop->ShowXP(_got_xp);
    pop->ShowCoin(_got_coin);
}

void VornRunner::MissionSuccess_pop_finished(const Qop_Pop_Result* result) {
    bankResult(result);
    ChangeState(State::CheckNextRandomRoom);
}

void VornRunner::MissionFail_pop_finished(const Qop_Pop_Result* result) {
    bankResult(result);
    ChangeState(_reserved_dungeon_topmenu ? State::MoveToTopDungeonScene : State::MoveToTopScene);
}

// Leaves without a result pop, so the earnings are banked here. For a collect mission this pays
// nothing, since its sum comes only from the pop.
void VornRunner::GoHome() {
    bankEarnings();
    ChangeState(State::MoveToTopScene);
}

void VornRunner::bankResult(const Qop_Pop_Result* result) {
    GameCenterManager::AddKillZombies(_kill_opponent_num);
    bankEarnings();
    // The cast gives null for a missing result or one of another type, and then no card sum is
    // paid. The sum already stands for the coins gathered, so both coin counters are cleared after
    // it.
    if (const auto* cards = dynamic_cast<const Qop_Mission_Result*>(result); cards && is_collecting()) {
        bank(DontDestroyRes::MY_COIN, cards->coin_result);
        _got_coin = _bonus_coin = 0;
    }
}

void VornRunner::bankEarnings() {
    // A collect mission pays only the sum that its result pop works out.
    if (is_collecting()) return;
    // The exchange empties each counter as it is read, so a second call cannot pay again: 40
    // earned and a bonus of 10 bank 50 the first time and 0 the next.
    bank(DontDestroyRes::MY_XP, std::exchange(_got_xp, 0) + std::exchange(_bonus_xp, 0));
    bank(DontDestroyRes::MY_COIN, std::exchange(_got_coin, 0) + std::exchange(_bonus_coin, 0));
}

}  // namespace vorn
