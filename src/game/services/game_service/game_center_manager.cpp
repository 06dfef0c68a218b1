/*
 * Keeps a running total of kills on the device and reports it to the game service through
 * GamecenterAdapter. A stage's kills are added to the total, the total goes out as a score, and an
 * accepted score lets UserAchieve look for kill achievements that are due. Init has to run before
 * TryToConnect, since the adapter has no back end until then. LoadFromDisk has to run before kills
 * are added: with 480 stored but not loaded, adding 20 would store 20.
 */
#include "game/services/game_service/game_center_manager.h"

#include "engine/platform/services/services.h"
#include "game/foundation/util/log_cat.h"
#include "game/services/game_service/gamecenter_adapter.h"
#include "game/services/game_service/user_achieve.h"
#include "game/services/saves/file_io.h"

namespace vorn {

std::string GameCenterManager::leaderboard_sku() { return Services::settings().id("leaderboard.kills"); }

void GameCenterManager::Init() {
    if (!std::exchange(_init_done, true)) GamecenterAdapter::Instance()->Init(false, LogCat::is_debug());
}

void GameCenterManager::LoadFromDisk() {
    _kill_zombie_num = FileIO::GetInt(KILL_ZOMBIE_NUM, 0);
    UserAchieve::LoadDiskPendingRewards();
}

void GameCenterManager::TryToConnect(ConnectFinished connect_finished) {
    // One callback is held, so a second attempt made before the answer replaces the first
    // caller's.
    _callback_connect_finished = connect_finished;
    GamecenterAdapter::Instance()->connectGameCenter(
        GameCenter::delegateConnectResult::unowned(callbackConnectToGameCenterResult));
}

void GameCenterManager::callbackConnectToGameCenterResult(bool result) {
    if (result) {
        const auto service = GamecenterAdapter::Instance();
        // Both requests go out before the caller hears the result. Until the achievements arrive,
        // their reward state stays Unknown and no kill achievement is unlocked.
        service->requestLeaderBoard(leaderboard_sku());
        service->requestAchievements(
            GameCenter::delegateRequestAchievements::unowned(UserAchieve::requestAchievementsResult));
    }
    _callback_connect_finished(result);
}

bool GameCenterManager::IsConnected() { return GamecenterAdapter::Instance()->IsConnected(); }

void GameCenterManager::ShowLeaderboard() {
    if (IsConnected()) GamecenterAdapter::Instance()->ShowLeaderBoard(leaderboard_sku());
}

void GameCenterManager::ShowAchievement() {
    if (IsConnected()) GamecenterAdapter::Instance()->ShowAchievement();
}

bool GameCenterManager::UnlockAchievement(const std::string& achieve_sku) {
    if (!IsConnected()) return false;
    GamecenterAdapter::Instance()->UnlockAchievement(achieve_sku, 100.f, nullptr);
    return true;
}

void GameCenterManager::AddKillZombies(int count) {
    // Summed as double, so that the addition itself cannot overflow an int.
    _kill_zombie_num = truncate_to_int(static_cast<double>(_kill_zombie_num) + count);
    FileIO::SetInt(KILL_ZOMBIE_NUM, _kill_zombie_num);
    sendBestScore();
}

bool GameCenterManager::sendBestScore() {
    if (_kill_zombie_num <= 0 || !IsConnected()) return false;
    GamecenterAdapter::Instance()->ReportScore(leaderboard_sku(), _kill_zombie_num,
                                               GameCenter::delegateReportScoreResult::unowned(reportScoreResult));
    return true;
}

void GameCenterManager::reportScoreResult(bool is_success) {
    // Uses the total as it is now, so kills added since the report was sent count too.
    if (is_success) UserAchieve::CheckKillZombies(_kill_zombie_num);
}

}  // namespace vorn
