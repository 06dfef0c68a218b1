/*
 * Implements three variants of GameCenter. GoogleGamecenter forwards to the platform's game
 * service, including its saved games. SimGamecenter answers from timers and random draws, and
 * keeps the saved bytes in memory. AppleGamecenter uses the inherited requests, passes each
 * sign-in result on to XCodePlugin and offers no cloud answer. Results of score pages go only to
 * the log, so they show up only after init(true).
 */
#include "game/services/game_service/game_center_back_ends.h"

#include "engine/platform/services/services.h"
#include "game/services/lasting_object.h"

namespace vorn {
namespace {

using ScorePage = GameService::ScorePage;
using ScoreAnswer = Callback<void(ScorePage)>;

constexpr int first_page_rows = 100;
constexpr int next_page_rows = 10;

// With 90 percent, a draw of 89 succeeds and one of 90 fails.
bool draw_success(int percent) { return Rng::integer(0, 100) < percent; }

}  // namespace

REGISTER_COMPONENT(GoogleGamecenter)
REGISTER_COMPONENT(SimGamecenter)
REGISTER_COMPONENT(AppleGamecenter)
REGISTER_COMPONENT(XCodePlugin)

// ---- The back end in use ----

const std::string GoogleGamecenter::m_saveFileName{Services::saved_game_name};

void GoogleGamecenter::init(bool log_enable) {
    GameCenter::init(log_enable);
    log("GoogleGamecenter: Init completed <" + object().name());
}

void GoogleGamecenter::requestLeaderBoard(const std::string& leaderboard_sku) {
    Services::game().load_scores(leaderboard_sku, std::nullopt, first_page_rows,
                                 ScoreAnswer(this, &GoogleGamecenter::log_scores));
}

// Continues on the same leaderboard from the row where the given page ended, with ten rows instead
// of a hundred.
void GoogleGamecenter::GetNextPage(const ScorePage& page) {
    Services::game().load_scores(page.leaderboard, page.next_row, next_page_rows,
                                 ScoreAnswer(this, &GoogleGamecenter::log_scores));
}

void GoogleGamecenter::log_scores(const ScorePage& page) {
    log(fmt::format("Leaderboard data valid: {}, approx: {}, have {}", page.is_valid, page.total_count,
                    page.scores.size()));
}

void GoogleGamecenter::showLeaderBoard(const std::string& leaderboard_sku) {
    Services::game().show_leaderboard(leaderboard_sku);
}

void GoogleGamecenter::showAchievement() { Services::game().show_achievements(); }

void GoogleGamecenter::LoadFromCloud(delegateLoadCloudData callback) {
    using Bytes = std::optional<std::string>;
    // A missing game gives false and an empty string, while a saved game that is empty gives true
    // and an empty string. The code is a fixed 0, as this service call delivers only the bytes.
    // The callback is captured by value because the answer may come after this method has
    // returned.
    const auto answer = [callback](const Bytes& bytes) { callback(bytes.has_value(), bytes.value_or(""), 0); };
    Services::game().read_saved_game(m_saveFileName, Callback<void(Bytes)>(this, answer));
}

bool GoogleGamecenter::SaveToCloud(std::string bytes, delegateSaveCloudData callback) {
    const auto answer = [callback](bool is_success) { callback(is_success, 0); };
    Services::game().write_saved_game(m_saveFileName, std::move(bytes), Callback<void(bool)>(this, answer));
    // True only says that the request was made; whether the write worked comes through the
    // callback.
    return true;
}

void GoogleGamecenter::SignOut() { Services::game().sign_out(); }

void GoogleGamecenter::checkPlayerStats() {
    // The test uses the stored answer of the last sign-in, not Authenticated().
    if (!is_connected()) return log("GoogleGamecenter: checkPlayerStats: This can only be set after authentication");
    // The number of days is optional; without it nothing is logged.
    if (const auto days = Services::game().player().days_since_last_play) {
        log(fmt::format("GoogleGamecenter: It has been {} days", *days));
    }
}

void GoogleGamecenter::setPopupGravity() {
    if (!is_connected()) return log("GoogleGamecenter: setPopupGravity: This can only be set after authentication");
    Services::game().place_popups(GameService::ScreenEdge::bottom);
}

void GoogleGamecenter::reportIncrementAchievemnt(const std::string& achieve_sku, int steps) {
    // No callback is passed, so the caller does not learn whether the steps were counted.
    Services::game().add_steps(achieve_sku, steps, nullptr);
}

// ---- The simulated one ----

bool SimGamecenter::Authenticated() const {
    // True even before a sign-in, while is_connected() still waits for the result drawn in
    // TryToSignIn().
    log("---------------SIM_GAMECENTER----------------------Authenticated : true");
    return true;
}

void SimGamecenter::TryToSignIn() {
    log("[INFO] tryConnect ---  Sim");
    // The answer comes after a random wait, as from a real service, and fails about one time in
    // ten.
    call_after(getRandomWaitTick(), [this] { draw_success(90) ? SignInSuccess() : SignInFailed(); });
}

void SimGamecenter::requestAchievements(delegateRequestAchievements callback) {
    _callback_requestAchievements = callback;
    // The answer is an empty list, passed straight to the callback without touching the stored
    // achievements.
    call_after(getRandomWaitTick(), [this] { _callback_requestAchievements({}); });
}

void SimGamecenter::reportScore(const std::string&, int, delegateReportScoreResult callback) {
    _callback_ReportScoreResult = callback;
    // The leaderboard and score are ignored; success is drawn at 90 percent.
    call_after(getRandomWaitTick(), [this] { _callback_ReportScoreResult(draw_success(90)); });
}

void SimGamecenter::reportProgressAchievemnt(const std::string&, float, delegateReportProgressResult callback) {
    _callback_ReportProgressResult = callback;
    // Progress fails less often than a score, at about one time in twenty.
    call_after(getRandomWaitTick(), [this] { _callback_ReportProgressResult(draw_success(95)); });
}

void SimGamecenter::LoadFromCloud(delegateLoadCloudData callback) {
    log("---------------SIM_GAMECENTER: Loading game progress from the cloud.");
    // The callback runs before this method returns, so the caller has to be ready for the answer
    // at once. Empty data counts as a failed load.
    callback(!_user_data.empty(), _user_data, 0);
}

bool SimGamecenter::SaveToCloud(std::string bytes, delegateSaveCloudData callback) {
    log("---------------SIM_GAMECENTER: Saving progress to the cloud...");
    _user_data = std::move(bytes);
    // After saving "abc" the answer is true and a load returns "abc". Saving an empty string
    // answers false, and a load then fails too, although the method itself still returns true.
    callback(!_user_data.empty(), 0);
    return true;
}

// ---- The one without a saved game ----

void AppleGamecenter::SignInSuccess() {
    // The base call stores the result and runs the connect callback, so the plugin learns of the
    // login only after the listener.
    GameCenter::SignInSuccess();
    XCodePlugin::Instance()->setGameCenterLoginState(true);
}

void AppleGamecenter::SignInFailed() {
    GameCenter::SignInFailed();
    XCodePlugin::Instance()->setGameCenterLoginState(false);
}

void AppleGamecenter::requestLeaderBoard(const std::string& leaderboard_sku) {
    const auto log_scores = [this](const ScorePage& page) {
        // An empty page is logged as such, and the loop below is skipped.
        if (page.scores.empty()) return log("No scores loaded");
        log(fmt::format("Got <{}> scores", page.scores.size()));
        for (const auto& score : page.scores) log(fmt::format("{} {}", score.player_name, score.value));
    };
    // Starts explicitly at row 0, where GoogleGamecenter leaves the start open.
    Services::game().load_scores(leaderboard_sku, 0, first_page_rows, ScoreAnswer(this, log_scores));
}

void AppleGamecenter::showAchievement() { Services::game().show_achievements(); }

// It has no saved game, and never answers.
void AppleGamecenter::LoadFromCloud(delegateLoadCloudData /*callback*/) { _user_data.clear(); }

bool AppleGamecenter::SaveToCloud(std::string bytes, delegateSaveCloudData /*callback*/) {
    _user_data = std::move(bytes);
    // False tells the caller that no answer will come; the bytes stay in memory until the next
    // load clears them.
    return false;
}

Ref<XCodePlugin> XCodePlugin::Instance() {
    // The reference outlives the call, so later calls pass the same one to find_or_make_lasting().
    static Ref<XCodePlugin> instance;
    return find_or_make_lasting(instance);
}

}  // namespace vorn
