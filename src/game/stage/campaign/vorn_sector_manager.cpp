/*
 * Keeps the player's place in the campaign apart from the stage being played. The scenario
 * position, made of sector, stage and quarn mode, is read from the user data and moves on when its
 * stage is cleared. The played stage is found by scene name or taken from the scenario, and
 * carries an index into its random rooms. A countdown decides when a themed stage is put in
 * between.
 */
#include "game/stage/campaign/vorn_sector_manager.h"

#include "engine/storage/prefs.h"
#include "game/foundation/util/array_util.h"
#include "game/screens/pops/vorn_ending.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/saves/user_data_manager.h"
#include "game/stage/rooms/random_stage_maker.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {

REGISTER_COMPONENT(VornSectorManager)

namespace {

constexpr int quarn_mode_level = 99;
constexpr int ending_mark = 99;

using Stage = VornSector::STAGE_INFO;

std::string scene_of(const Stage* stage) { return stage ? stage->scene_name : ""; }
// The same -1 stands for no stage and for a stage without a level to show.
int level_of(const Stage* stage) { return stage ? stage->show_level : -1; }

}  // namespace

// ---- The scenario position ----

int VornSectorManager::GetQuarnModeLevel(int /*target_level*/) { return quarn_mode_level; }

VornSector::KIND VornSectorManager::scenario_sector_kind() {
    return _scenario_sector ? _scenario_sector->sector_kind : VornSector::KIND::UNKNOWN;
}

VornSectorManager::StageRef VornSectorManager::scenarioStage(int sector, int stage) const {
    // A sector index outside the list gives a reference with a null sector, so callers test info()
    // before using it.
    return {has_index(sector_info, sector) ? sector_info[sector] : nullptr, stage};
}

std::string VornSectorManager::GetTargetSenarioStageName() const { return scene_of(scenario().info()); }
int VornSectorManager::GetScenarioStageLevel() const { return level_of(scenario().info()); }
std::string VornSectorManager::GetFirstScenario() const { return scene_of(scenarioStage(0, 0).info()); }

bool VornSectorManager::IsClear(bool quarn, VornSector::KIND kind, int stage) const {
    if (!_scenario_sector || (quarn && !_QUARN_Mode)) return false;
    // Pairs compare the sector first and then the stage. At sector 2, stage 3, stage 9 of sector 1
    // and stage 2 of sector 2 are clear, while stage 3 of sector 2 is not.
    return std::pair(kind, stage) < std::pair(scenario_sector_kind(), _scenario_stage_idx);
}

bool VornSectorManager::IsClear(const QvDef::NEED_STAGE_CLEAR& need) const {
    return IsClear(need.quarn, need.kind, need.stage_num);
}

bool VornSectorManager::IsCurrentStage(const QvDef::NEED_STAGE_CLEAR& need) const {
    return _scenario_sector && need.quarn == _QUARN_Mode && need.kind == scenario_sector_kind() &&
           need.stage_num == _scenario_stage_idx;
}

std::string VornSectorManager::GetUserSeeTargetSenarioStage() const {
    return GetUserSeeSenarioStage(to_int(scenario_sector_kind()), _scenario_stage_idx, _QUARN_Mode);
}

std::string VornSectorManager::GetUserSeeSenarioStage(int sector, int stage, bool quarn) const {
    if (!IsValidSenarioStage(sector, stage)) return {};
    // Players see numbers from 1: sector 0, stage 2 is shown as 1 and 3.
    return compose(localized(quarn ? "QUARN_STAGE" : "STAGE"), sector + 1, stage + 1);
}

std::string VornSectorManager::GetStageStringUID(int sector, int stage) const {
    const STAGE_INFO* info = scenarioStage(sector, stage).info();
    return info ? info->str_uid : "";
}

int VornSectorManager::GetStageNumber(int sector, std::string_view str_uid) const {
    // The search ends at the first invalid index, so an unknown id or sector gives -1.
    for (int stage = 0; IsValidSenarioStage(sector, stage); ++stage) {
        if (GetStageStringUID(sector, stage) == str_uid) return stage;
    }
    return -1;
}

void VornSectorManager::setCurrentStage() {
    const Ref<UserDataManager> save = UserDataManager::Instance();
    const VornSector::KIND kind = save->GetSectorKind();
    // Max matches no sector; it means that the campaign was finished, so play starts over in quarn
    // mode.
    if (kind == VornSector::KIND::Max) return saveQuarnModeNow();

    // The sector is searched by its kind, and empty slots are skipped. A kind that is not in the
    // list leaves the scenario without a sector.
    const auto found = std::ranges::find_if(
        sector_info, [kind](Ref<VornSector> sector) { return sector && sector->sector_kind == kind; });
    set_scenario({found == sector_info.end() ? nullptr : *found, save->GetStageNum()});
    _QUARN_Mode = save->GetQuarnMode();
    reportPosition();
}

void VornSectorManager::move_to_start_of_sector() {
    // Without a sector yet, the start is that of the whole campaign.
    set_scenario(_scenario_sector ? StageRef{_scenario_sector, 0} : scenarioStage(0, 0));
}

// Moves the scenario to the next stage, to the first stage of the next sector, or past the last
// sector back to the start in quarn mode. From the last stage of sector 1 it goes to sector 2,
// stage 0. When something other than the scenario stage is played, the position stays as it is.
VornSectorManager::ClearResult VornSectorManager::clearStageAndSetToNext() {
    if (!IsCurrent_ScenarioStage()) return ClearResult::IsNot_Scenario;
    if (_scenario_stage_idx + 1 < _scenario_sector->stage_count()) {
        ++_scenario_stage_idx;
        savePosition();
        return ClearResult::Next_Stage;
    }
    // The kind doubles as the index in sector_info, so the campaign's sectors must be listed in
    // the order of their kinds.
    const int next_sector = to_int(scenario_sector_kind()) + 1;
    if (!has_index(sector_info, next_sector)) {
        saveQuarnModeNow();
        return ClearResult::Next_Ending;
    }
    set_scenario(scenarioStage(next_sector, 0));
    savePosition();
    return ClearResult::Next_Sector;
}

void VornSectorManager::saveQuarnModeNow() {
    set_scenario(scenarioStage(0, 0));
    // The mode has to be set before savePosition, which writes it together with the position.
    _QUARN_Mode = true;
    saveEndingShow();
    savePosition();
}

void VornSectorManager::savePosition() {
    UserDataManager::Instance()->SaveDiskStageInfo(scenario_sector_kind(), _scenario_stage_idx, _QUARN_Mode);
    reportPosition();
}

void VornSectorManager::reportPosition() {
    // Sector 1, stage 4 outside quarn mode is reported as `1_4:False`.
    FireBase_Analytics::SetUser(
        fmt::format("{}_{}:{}", to_int(scenario_sector_kind()), _scenario_stage_idx, _QUARN_Mode ? "True" : "False"));
}

// ---- What is being played ----

int VornSectorManager::GetStageLevel() const { return level_of(_cur_stage_info.info()); }
std::string VornSectorManager::GetSceneName() const { return scene_of(_cur_stage_info.info()); }
std::string VornSectorManager::GetTitleTag() const {
    return _cur_stage_info.info() ? _cur_stage_info.info()->tag_title : "";
}
bool VornSectorManager::IsRatingPop() const { return _cur_stage_info.info() && _cur_stage_info.info()->is_rating_pop; }

// The first match in list order is taken, so a scene used by two stages is found at the earlier
// one.
VornSectorManager::StageRef VornSectorManager::searchScene(const Sectors& sectors, std::string_view scene_name) {
    for (const Ref<VornSector> sector : sectors) {
        for (StageRef stage{sector, 0}; stage.info(); ++stage.index) {
            if (stage.info()->scene_name == scene_name) return stage;
        }
    }
    return {};
}

bool VornSectorManager::enter(StageRef stage, int sub_stage_idx) {
    // An unknown stage changes nothing, and what was being played stays current.
    if (!stage.info()) return false;
    _cur_stage_info = stage;
    _sub_stage_idx = sub_stage_idx;
    // Entering a stage ends the pending theme, so its scene name must be asked for before this.
    _run_theme_info = {};
    return true;
}

void VornSectorManager::setCurrentStageBySceneName(std::string_view scene_name) {
    if (!enter(searchScene(sector_info, scene_name))) return;
    // Playing a campaign scene also makes it the scenario position, so clearing it moves on from
    // there.
    set_scenario(_cur_stage_info);
    reportPosition();
}

bool VornSectorManager::setStageInfoBySceneName_ForUnlimit(std::string_view scene_name) {
    if (!enter(searchScene(unlimit_info, scene_name))) return false;
    // A negative term makes the next CheckTurn_N_Set_Theme draw a new wait.
    if (scene_name == GetTreasureDungeonStageName()) _result_term = -1;
    return true;
}

bool VornSectorManager::setStageInfoBySceneName_ForTutorial(std::string_view scene_name) {
    return enter(searchScene(tutorial_info, scene_name));
}

// ---- Random rooms and themed stages ----

void VornSectorManager::SetCurrentSubStage(int idx) {
    // The room belongs to the scenario's stage; without a valid one, nothing is entered or
    // reported.
    if (enter(scenario(), idx)) reportPosition();
}

Ref<RandomStageMaker> VornSectorManager::GetCurrentSubStage() const {
    return _cur_stage_info.info() ? _cur_stage_info.info()->GetSubStage(_sub_stage_idx) : nullptr;
}

Ref<RandomStageMaker> VornSectorManager::GetNextSubStage(int& next_idx) const {
    const Ref<RandomStageMaker> next =
        roomCount() > 0 ? _cur_stage_info.info()->GetSubStage(_sub_stage_idx + 1) : nullptr;
    // After the last room, say index 2 of 3, the result is null and next_idx is -1.
    next_idx = next ? _sub_stage_idx + 1 : -1;
    return next;
}

std::optional<StageClearRewardInfo::DICE_INFO> VornSectorManager::GetReward_RandomStageClear() const {
    const STAGE_INFO* stage = _cur_stage_info.info();
    if (!stage || !stage->sub_stage_reward) return std::nullopt;
    return stage->sub_stage_reward->DiceRandomReward();
}

// The count is also 0 when the current room index is outside the list. A count above 0 therefore
// proves that there is a stage and that _sub_stage_idx is a valid index, which the callers rely
// on.
std::size_t VornSectorManager::roomCount() {
    const STAGE_INFO* stage = _cur_stage_info.info();
    return stage && has_index(stage->sub_stage_info, _sub_stage_idx) ? stage->sub_stage_info.size() : 0;
}

void VornSectorManager::RememberLastRoomIndex(int room_info_idx) {
    if (roomCount() == 0) return Log::error("[CHECK THIS] What's going on???  solve this!!!! <{}", room_info_idx);
    // The list gets one slot for each room, with -1 for nothing remembered, so that the write
    // below stays in range.
    if (_last_room_idx.size() != roomCount()) _last_room_idx.assign(roomCount(), -1);
    _last_room_idx[_sub_stage_idx] = room_info_idx;
}

int VornSectorManager::GetLastRoomIndex() const {
    if (roomCount() == 0) {
        Log::error("[CHECK THIS] What's going on???  solve this!!!!");
        return -1;
    }
    // The sizes are compared first, because the list may still be empty or belong to a stage with
    // another number of rooms.
    return _last_room_idx.size() == roomCount() ? _last_room_idx[_sub_stage_idx] : -1;
}

int VornSectorManager::THEME_INFO::GetRandomTerm() const {
    // The upper bound is exclusive, as the stage pick below also needs, so terms 2 and 4 give 2, 3
    // or 4. A negative limit means no themes and gives -1.
    return _min_term < 0 || _max_term < 0 ? -1 : Rng::integer(_min_term, _max_term + 1);
}

VornSectorManager::StageRef VornSectorManager::GetRandomStage() const {
    if (theme_info.sector_info.empty()) return {};
    const Ref<VornSector> sector = random_element(theme_info.sector_info);
    return {sector, sector ? Rng::integer(0, sector->stage_count()) : 0};
}

// Counts calls down to the next themed stage. A term of 2 answers false twice, going to 1 and then
// 0, and the third call picks a theme and draws the next term. A term of 0 picks at once.
bool VornSectorManager::CheckTurn_N_Set_Theme() {
    if (_result_term < 0) _result_term = theme_info.GetRandomTerm();
    // Still negative after a draw means that themes are turned off.
    if (_result_term < 0) return false;
    if (_result_term > 0) {
        --_result_term;
        return false;
    }
    _result_term = theme_info.GetRandomTerm();
    _run_theme_info = GetRandomStage();
    // The new term is already drawn here, so after a failed pick the next try waits for it to run
    // down.
    if (!IsRunningTheme()) Log::error("[NEED] setCurrentTheme: right Theme info!");
    return IsRunningTheme();
}

// Needs a theme picked by CheckTurn_N_Set_Theme; without one it logs an error and gives an empty
// name.
std::string VornSectorManager::GetTargetThemeStageName() const {
    if (!IsRunningTheme()) Log::error("[NEED] Call first! CheckTurn_N_Set_Theme!");
    return scene_of(_run_theme_info.info());
}

// ---- The ending ----

bool VornSectorManager::LoadEndingShow() { return Prefs::has(TAG_INFO); }
// LoadEndingShow asks only whether the key exists, so the stored number does not affect its
// answer.
void VornSectorManager::saveEndingShow() { Prefs::set_int(TAG_INFO, ending_mark); }
void VornSectorManager::deleteEndingShow() { Prefs::erase(TAG_INFO); }

}  // namespace vorn
