/*
 * Chooses the scene to load and tidies up the stage that the player leaves. A stage can have a
 * chain of rooms that share one scene, so the sector manager is told which room is current before
 * that scene loads. Where a name is empty or a dungeon scene does not exist, the player is sent to
 * the top scene instead.
 */
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/services/saves/user_data_manager.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/rooms/random_stage_maker.h"

namespace vorn {
namespace {

constexpr char random_room_scene[] = "random_stage_00";

}  // namespace

void DontDestroyRes::load_stage_scene_ForScenario() {
    const std::string scene_name = sector_manager->GetTargetSenarioStageName();
    if (scene_name.empty()) {
        // A damaged save names no stage. Left so, it would send the player back to the lobby at every start.
        sector_manager->move_to_start_of_sector();
        return fall_back_to_top_scene("target stage");
    }
    sector_manager->setCurrentStageBySceneName(scene_name);
    Scene::load(scene_name);
}

void DontDestroyRes::load_stage_scene_ForScenario_WithRandomRoom() {
    if (GameControl::is_in_stage()) leave_stage();
    const auto* stage = sector_manager->GetTargetSenarioStageInfo();
    // Room 0 is the first one. A stage without it is played in its own scene straight away.
    if (!stage || !stage->GetSubStage(0)) return load_stage_scene_ForScenario();
    sector_manager->SetCurrentSubStage(0);
    Scene::load(random_room_scene);
}

void DontDestroyRes::load_stage_scene_ForTheme() {
    const std::string scene_name = sector_manager->GetTargetThemeStageName();
    if (scene_name.empty()) return fall_back_to_top_scene("target theme");
    Scene::load(scene_name);
}

void DontDestroyRes::load_stage_scene_ForUnlimit() {
    enter_dungeon(VornSectorManager::GetUnlimitDungeonStageName(), "unlimit stage");
}

void DontDestroyRes::load_stage_scene_ForTreasure() {
    enter_dungeon(VornSectorManager::GetTreasureDungeonStageName(), "treasure stage");
}

void DontDestroyRes::load_next_scene() {
    leave_stage();
    int next_index = -1;
    const auto next_room = sector_manager->GetNextSubStage(next_index);
    if (!next_room) return load_stage_scene_ForScenario();
    sector_manager->SetCurrentSubStage(next_index);
    // A room marked is_always_exe cannot be put off by a theme, and the short circuit means that
    // CheckTurn_N_Set_Theme is not even called for it. In the other case the room is already set
    // as current when the themed stage loads.
    if (!next_room->is_always_exe && sector_manager->CheckTurn_N_Set_Theme()) return load_stage_scene_ForTheme();
    Scene::load(random_room_scene);
}

void DontDestroyRes::load_top_scene() {
    leave_stage();
    resetPlayer();
    Scene::load(QvDef::top_menu_scene);
}

void DontDestroyRes::leave_stage() {
    // The player object is used again in the next scene, so it must not stay the child of an
    // object in this one, nor keep callbacks that were set for this stage.
    player_inst->object().set_parent(nullptr);
    player_inst->callback_die_finish_func = nullptr;
    player_inst->callback_enable_move_to_coord_func = nullptr;
    remove_all_justFieldItem_fromMyInven();
    // Only coins and XP are stored at this point; gems are not part of the list.
    for (const auto wealth : {MY_COIN, MY_XP}) {
        UserDataManager::Instance()->SaveDiskItemRightNow(wealth->kind, wealth->quantity(), -1);
    }
}

void DontDestroyRes::enter_dungeon(const std::string& scene_name, std::string_view what) {
    // Checked first, so that a dungeon that cannot be loaded leaves both the player info and the
    // sector manager as they were.
    if (!Scene::exists(scene_name)) return fall_back_to_top_scene(what);
    BasePlayerInfo::Add_WhenEnterDungeon();
    sector_manager->setStageInfoBySceneName_ForUnlimit(scene_name);
    Scene::load(scene_name);
}

void DontDestroyRes::fall_back_to_top_scene(std::string_view what) {
    // The curtain is shut and the controller off: loading nothing would leave the player there for good.
    Log::error("[FATAL ERROR & CHECK THIS] {} data is not valid... ", what);
    load_top_scene();
}

}  // namespace vorn
