/*
 * Gives the back ends a default way to reach the platform's game service. A request stores the
 * caller's callback in a member and hands the service a handler tied to this object, which later
 * calls that member. Sign-in goes through SignInSuccess() or SignInFailed(), and both end in
 * finish_sign_in().
 */
#include "game/services/game_service/game_center.h"

#include "engine/platform/services/services.h"

namespace vorn {

using Answer = Callback<void(bool)>;

REGISTER_COMPONENT(GameCenter)

bool GameCenter::Authenticated() const { return Services::game().is_signed_in(); }

void GameCenter::TryToSignIn() {
    // Both handlers are virtual, so a back end can add its own steps to the result.
    Services::game().sign_in(Answer(this, [this](bool is_success) { is_success ? SignInSuccess() : SignInFailed(); }));
}

void GameCenter::SignInSuccess() {
    const GameService::Player player = Services::game().player();
    log("GameCenter: Authentication successful");
    log(fmt::format("Username: {}, User ID: {}, IsUnderage: {}", player.name, player.id, player.is_underage));
    finish_sign_in(true);
}

void GameCenter::SignInFailed() { finish_sign_in(false); }

void GameCenter::finish_sign_in(bool is_success) {
    // Stored before the callback runs, so is_connected() already gives the new answer inside it.
    _signin_success = is_success;
    callback_connectResult(is_success);
}

void GameCenter::requestAchievements(delegateRequestAchievements callback) {
    using List = std::vector<GameService::Achievement>;
    _callback_requestAchievements = callback;
    Services::game().load_achievements(Callback<void(List)>(this, [this](const List& achievements) {
        // Emptied first, so a new answer replaces the old list instead of adding to it.
        _achievemnt_data.clear();
        for (const auto& [id, is_completed] : achievements) _achievemnt_data.push_back({id, is_completed});
        // The listener gets a reference to the member, whose contents change with the next answer;
        // it has to copy what it wants to keep.
        _callback_requestAchievements(_achievemnt_data);
    }));
}

void GameCenter::reportScore(const std::string& leaderboard_sku, int score, delegateReportScoreResult callback) {
    _callback_ReportScoreResult = callback;
    Services::game().report_score(leaderboard_sku, score,
                                  Answer(this, [this](bool is_success) { _callback_ReportScoreResult(is_success); }));
}

void GameCenter::reportProgressAchievemnt(const std::string& achieve_sku, float progress,
                                          delegateReportProgressResult callback) {
    _callback_ReportProgressResult = callback;
    Services::game().report_progress(
        achieve_sku, progress, Answer(this, [this](bool is_success) { _callback_ReportProgressResult(is_success); }));
}

// No leaderboard is named, unlike in showLeaderBoard().
void GameCenter::showAllLeaderBoard() { Services::game().show_leaderboard(std::nullopt); }

void GameCenter::log(std::string_view line) const {
    // Nothing is logged until init(true) has been called.
    if (_log_enable) Log::info("{}", line);
}

}  // namespace vorn
