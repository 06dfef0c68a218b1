#pragma once

#include "game/prelude.h"

namespace vorn {

/// A back end of the game service. It keeps one callback for each kind of request, so the answers to two requests in
/// flight both go to the later caller; only a cloud load or save is answered through its own request's callback.
class GameCenter : public Component {
    COMPONENT(GameCenter, Component)

    struct AchievementData {
        std::string id;
        bool completed = false;
    };
    using delegateConnectResult = Callback<void(bool result)>;
    using delegateRequestAchievements = Callback<void(const std::vector<AchievementData>&)>;
    using delegateReportScoreResult = Callback<void(bool is_success)>;
    using delegateReportProgressResult = Callback<void(bool is_success)>;
    /// `code` is the platform's own result code.
    using delegateLoadCloudData = Callback<void(bool is_success, const std::string& bytes, int code)>;
    using delegateSaveCloudData = Callback<void(bool is_success, int code)>;

    delegateConnectResult callback_connectResult;

    /// The answer to the last sign-in.
    bool is_connected() const { return _signin_success; }

    virtual bool Authenticated() const;
    virtual void init(bool log_enable) { _log_enable = log_enable; }
    virtual void TryToSignIn();
    virtual void SignInSuccess();
    virtual void SignInFailed();
    virtual void requestLeaderBoard(const std::string& /*leaderboard_sku*/) {}
    virtual void requestAchievements(delegateRequestAchievements callback);
    virtual void reportScore(const std::string& leaderboard_sku, int score, delegateReportScoreResult callback);
    /// 100 percent unlocks.
    virtual void reportProgressAchievemnt(const std::string& achieve_sku, float progress,
                                          delegateReportProgressResult callback);
    virtual void showAllLeaderBoard();
    virtual void showLeaderBoard(const std::string& leaderboard_sku) = 0;
    virtual void showAchievement() = 0;
    virtual void LoadFromCloud(delegateLoadCloudData callback) = 0;
    /// False when the request cannot be made; no answer comes then.
    virtual bool SaveToCloud(std::string bytes, delegateSaveCloudData callback) = 0;

protected:
    void finish_sign_in(bool is_success);
    void log(std::string_view line) const;

    delegateRequestAchievements _callback_requestAchievements;
    delegateReportScoreResult _callback_ReportScoreResult;
    delegateReportProgressResult _callback_ReportProgressResult;
    std::string _user_data;

private:
    bool _log_enable = false;
    bool _signin_success = false;
    std::vector<AchievementData> _achievemnt_data;
};

}  // namespace vorn
