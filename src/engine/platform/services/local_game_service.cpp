#include "engine/platform/services/local_game_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

const std::string records_name = "game_service.json";
constexpr int complete_percent = 100;

std::map<std::string, int> read_table(const nlohmann::json& records, const std::string& name) {
    std::map<std::string, int> table;
    if (!records.contains(name) || !records[name].is_object()) return table;
    for (const auto& [id, value] : records[name].items()) {
        if (value.is_number_integer()) table[id] = value.get<int>();
    }
    return table;
}

}  // namespace

LocalGameService::LocalGameService(AnswerQueue& answers, DocumentFolder& data, DocumentFolder& cloud)
    : answers_(answers), data_(data), cloud_(cloud) {
    const auto records = nlohmann::json::parse(data_.read(records_name).value_or(""), nullptr, false);
    percents_ = read_table(records, "achievements");
    best_scores_ = read_table(records, "scores");
}

void LocalGameService::set_behaviour(ServiceBehaviour behaviour) {
    behaviour_ = behaviour;
    if (behaviour_ == ServiceBehaviour::late) return;
    for (const auto& post : std::exchange(waiting_, {})) post();
}

void LocalGameService::sign_in(Done done) {
    is_signed_in_ = is_answering();
    answer(std::move(done), is_signed_in_);
}

GameService::Player LocalGameService::player() const {
    return is_signed_in_ ? Player{.name = "Player", .id = "local"} : Player{};
}

void LocalGameService::load_achievements(std::function<void(std::vector<Achievement>)> done) {
    std::vector<Achievement> achievements;
    if (is_serving()) {
        for (const auto& [id, percent] : percents_) achievements.push_back({id, percent >= complete_percent});
    }
    answer(std::move(done), std::move(achievements));
}

void LocalGameService::report_progress(const std::string& achievement, float percent, Done done) {
    const int whole_percent = percent > 0.f ? static_cast<int>(std::min<float>(percent, complete_percent)) : 0;
    answer(std::move(done), is_serving() && raise(percents_, achievement, whole_percent));
}

void LocalGameService::add_steps(const std::string& achievement, int steps, Done done) {
    // No list tells this back end how many steps an achievement has, so each has a hundred.
    const int reached = percents_.contains(achievement) ? percents_.at(achievement) : 0;
    report_progress(achievement, static_cast<float>(reached) + static_cast<float>(steps), std::move(done));
}

void LocalGameService::report_score(const std::string& leaderboard, int score, Done done) {
    answer(std::move(done), is_serving() && raise(best_scores_, leaderboard, score));
}

void LocalGameService::load_scores(const std::string& leaderboard, std::optional<int> first_row, int row_count,
                                   std::function<void(ScorePage)> done) {
    ScorePage page{.is_valid = is_serving(), .leaderboard = leaderboard};
    if (page.is_valid && best_scores_.contains(leaderboard)) {
        page.total_count = page.next_row = 1;
        if (first_row.value_or(0) == 0 && row_count > 0) page.scores = {{player().name, best_scores_.at(leaderboard)}};
    }
    answer(std::move(done), std::move(page));
}

void LocalGameService::show_achievements() {
    screen_ = Screen{.kind = Screen::Kind::achievements, .is_available = is_serving()};
    if (!is_serving()) return;
    for (const auto& [id, percent] : percents_) {
        if (percent >= complete_percent) screen_->completed_achievements.push_back(id);
    }
}

void LocalGameService::show_leaderboard(std::optional<std::string> leaderboard) {
    screen_ = Screen{.kind = Screen::Kind::leaderboard, .is_available = is_serving()};
    if (!is_serving()) return;
    const auto best = leaderboard ? best_scores_.find(*leaderboard) : best_scores_.begin();
    if (best != best_scores_.end()) screen_->best_score = best->second;
}

void LocalGameService::read_saved_game(const std::string& name, std::function<void(std::optional<std::string>)> done) {
    answer(std::move(done), is_serving() ? cloud_.read(name) : std::nullopt);
}

void LocalGameService::write_saved_game(const std::string& name, std::string bytes, Done done) {
    answer(std::move(done), is_serving() && cloud_.write(name, bytes));
}

bool LocalGameService::raise(Table& table, const std::string& id, int value) {
    if (table.contains(id) && table.at(id) >= value) return true;
    const Table before = table;
    table[id] = value;
    const nlohmann::json records = {{"achievements", percents_}, {"scores", best_scores_}};
    if (data_.write(records_name, records.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) return true;
    table = before;
    return false;
}

}  // namespace engine
