#pragma once

#include "game/services/game_service/game_center.h"

namespace vorn {

/// Makes the run's one back end and forwards to it. Only the two tests and SaveToCloud work before `Init`.
class GamecenterAdapter : public Component {
    COMPONENT(GamecenterAdapter, Component)

    /// Made at first use.
    static Ref<GamecenterAdapter> Instance();

    /// Only the first call counts.
    void Init(bool is_sim, bool log_enable);
    void connectGameCenter(GameCenter::delegateConnectResult callback);
    bool IsConnected() const { return _game_center && _game_center->is_connected(); }
    bool IsAuthenticated() const { return _game_center && _game_center->Authenticated(); }

    void requestLeaderBoard(const std::string& sku) { _game_center->requestLeaderBoard(sku); }
    void requestAchievements(GameCenter::delegateRequestAchievements callback) {
        _game_center->requestAchievements(callback);
    }
    void ReportScore(const std::string& sku, int score, GameCenter::delegateReportScoreResult callback) {
        _game_center->reportScore(sku, score, callback);
    }
    void UnlockAchievement(const std::string& sku, float progress, GameCenter::delegateReportProgressResult callback) {
        _game_center->reportProgressAchievemnt(sku, progress, callback);
    }
    void ShowAchievement() { _game_center->showAchievement(); }
    void showAllLeaderBoard() { _game_center->showAllLeaderBoard(); }
    void ShowLeaderBoard(const std::string& sku) { _game_center->showLeaderBoard(sku); }
    void LoadFromCloud(GameCenter::delegateLoadCloudData callback) { _game_center->LoadFromCloud(callback); }
    /// False, and no answer, while not connected.
    bool SaveToCloud(std::string bytes, GameCenter::delegateSaveCloudData callback) {
        return IsConnected() && _game_center->SaveToCloud(std::move(bytes), callback);
    }

private:
    static inline Ref<GamecenterAdapter> _instance;

    Ref<GameCenter> _game_center;
};

}  // namespace vorn
