/*
 * Drives the title scene as a state machine that on_update steps once a frame: show the title, ask
 * for the game service sign-in, wait for an answer or a time limit, then pick the next scene. Both
 * waits are measured from the sign-in request. The saved whereabouts are read at the start and
 * used at the end to choose the destination.
 */
#include "game/foundation/flow/vorn_start.h"

#include "game/combat/progression/player_death_info.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/util/etc_util.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/game_service/game_center_manager.h"
#include "game/services/notifications/vorn_noti.h"
#include "game/services/saves/user_data_disk.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(VornStart)
REGISTER_COMPONENT(VornTestManager)

void VornStart::on_create() {
    GameControl::Where_am_i = GameControl::Where::StartView;
    EnvInfo::Instance()->init();
    VornNoti::make_once(noti_template);
}

void VornStart::on_start() { FireBase_Analytics::StartFirebase(); }

void VornStart::on_update() {
    switch (_cur_state) {
        case State::None: return load();
        case State::Loading: return ChangeState(State::SignInGameCenter);
        case State::SignInGameCenter: return sign_in();
        case State::Signing:
            // Without an answer the title would hang here, so after 60 seconds it logs the event
            // and goes on.
            if (seconds_since_request() <= LIMIT_WAITING_TIME) return;
            FireBase_Analytics::Log(FireBase_Analytics::pass_game_center);
            return ChangeState(State::InStartPage);
        case State::InStartPage:
            // The clock is not restarted after sign-in: an answer after 1 second leaves about 1.5
            // seconds of title, while one after 10 seconds lets the title close on the next
            // update.
            if (seconds_since_request() <= SHOW_TITLE_TIME) return;
            VornUI::Instance()->closeCurPage(nullptr);
            return ChangeState(State::OutOfHere);
        case State::OutOfHere: return ChangeState(destination());
        case State::MoveToTopScene: return leave_for_top_scene(GameControl::Where::Top);
        case State::MoveToTopDungeon: return leave_for_top_scene(GameControl::Where::TopDungeon);
        case State::MoveToFirstScenario: return leave_for(sector_manager->GetFirstScenario());
    }
}

void VornStart::load() {
    ChangeState(State::Loading);
    _where = player_death_info->LoadDisk();
    VornUI::Instance()->changeCurPage(VornView::TYPE::TITLE);
}

void VornStart::sign_in() {
    // Set before connecting, because an answer that arrived during the call would be ignored in
    // any other state.
    ChangeState(State::Signing);
    _show_title_time = Time::now();
    GameCenterManager::Init();
    GameCenterManager::TryToConnect({this, &VornStart::connectToGameCenterResult});
}

void VornStart::connectToGameCenterResult(bool) {
    // An answer that comes after the time limit must not pull the state back to the title page.
    if (_cur_state == State::Signing) ChangeState(State::InStartPage);
}

VornStart::State VornStart::destination() const {
    // A saved stay in the dungeon page outranks the newcomer check.
    if (_where == GameControl::Where::TopDungeon) return State::MoveToTopDungeon;
    return UserDataDisk::IsNewbie() ? State::MoveToFirstScenario : State::MoveToTopScene;
}

void VornStart::leave_for_top_scene(GameControl::Where where) {
    GameControl::Where_am_i = where;
    leave_for(QvDef::top_menu_scene);
}

void VornStart::leave_for(std::string scene_name) {
    // Stops on_update, which would otherwise ask for the curtain again every frame until the scene
    // changes.
    set_enabled(false);
    VornUI::Instance()->qd_wall->closeDownWall({this, [scene_name] { Scene::load(scene_name); }});
}

void VornStart::autoWideTitleScale() {
    if (!wide_title_by_STANDARD_Ratio) return;
    wide_title_by_STANDARD_Ratio->set_local_scale(
        EtcUtil::getNewScale_UI(QvDef::STANDARD_Ratio_w, QvDef::STANDARD_Ratio_h, STANDARD_Ratio_title));
}

}  // namespace vorn
