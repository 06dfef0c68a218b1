#pragma once

#include "engine/platform/services/game_service.h"
#include "game/services/game_service/game_center.h"

namespace vorn {

/// The back end in use: the platform's game service, with the cloud copy in its saved game.
class GoogleGamecenter : public GameCenter {
    COMPONENT(GoogleGamecenter, GameCenter)

    void init(bool log_enable) override;
    void requestLeaderBoard(const std::string& leaderboard_sku) override;
    void showLeaderBoard(const std::string& leaderboard_sku) override;
    void showAchievement() override;
    void LoadFromCloud(delegateLoadCloudData callback) override;
    bool SaveToCloud(std::string bytes, delegateSaveCloudData callback) override;

    void SignOut();
    void checkPlayerStats();
    void setPopupGravity();
    void GetNextPage(const GameService::ScorePage& page);
    void reportIncrementAchievemnt(const std::string& achieve_sku, int steps);

private:
    static const std::string m_saveFileName;

    void log_scores(const GameService::ScorePage& page);
};

/// Pretends to be a service: slow, now and then failing, with the saved game in memory.
class SimGamecenter : public GameCenter {
    COMPONENT(SimGamecenter, GameCenter)

    static float getRandomWaitTick() { return Rng::real(0.3f, 3.f); }

    bool Authenticated() const override;
    void TryToSignIn() override;
    void SignInSuccess() override { finish_sign_in(true); }
    void requestAchievements(delegateRequestAchievements callback) override;
    void reportScore(const std::string& leaderboard_sku, int score, delegateReportScoreResult callback) override;
    void reportProgressAchievemnt(const std::string& achieve_sku, float progress,
                                  delegateReportProgressResult callback) override;
    void showAllLeaderBoard() override {}
    void showLeaderBoard(const std::string&) override {}
    void showAchievement() override {}
    void LoadFromCloud(delegateLoadCloudData callback) override;
    bool SaveToCloud(std::string bytes, delegateSaveCloudData callback) override;
};

/// For a platform whose service has no saved game: cloud requests are never answered.
class AppleGamecenter : public GameCenter {
    COMPONENT(AppleGamecenter, GameCenter)

    void SignInSuccess() override;
    void SignInFailed() override;
    void requestLeaderBoard(const std::string& leaderboard_sku) override;
    void showLeaderBoard(const std::string&) override {}
    void showAchievement() override;
    void LoadFromCloud(delegateLoadCloudData callback) override;
    bool SaveToCloud(std::string bytes, delegateSaveCloudData callback) override;
};

/// The bridge to that platform's native code, which this build does not have.
class XCodePlugin : public Component {
    COMPONENT(XCodePlugin, Component)

    static Ref<XCodePlugin> Instance();

    void initIOSCloud(const std::string& /*save_tag*/) {}
    void setGameCenterLoginState(bool /*is_signed_in*/) {}
};

}  // namespace vorn
