#pragma once

#include <map>

#include "engine/platform/services/answer_queue.h"
#include "engine/platform/services/document_folder.h"
#include "engine/platform/services/game_service.h"

namespace engine {

/// A game service with one player, whose records are a file of the data folder and whose saved games are files of the
/// cloud folder. It draws nothing: whoever presents its screens takes them with `take_screen`.
class LocalGameService final : public GameService {
public:
    struct Screen {
        enum class Kind { achievements, leaderboard };
        Kind kind;
        bool is_available = true;  // false: the service could only say that it is not answering
        std::vector<std::string> completed_achievements;
        std::optional<int> best_score;
    };

    LocalGameService(AnswerQueue& answers, DocumentFolder& data, DocumentFolder& cloud);

    ServiceBehaviour behaviour() const { return behaviour_; }
    /// Leaving `late` lets the answers that waited go, in the order of their requests.
    void set_behaviour(ServiceBehaviour behaviour);

    /// The screen that was asked for last, once.
    std::optional<Screen> take_screen() { return std::exchange(screen_, std::nullopt); }
    ScreenEdge popup_edge() const { return popup_edge_; }

    void sign_in(Done done) override;
    void sign_out() override { is_signed_in_ = false; }
    bool is_signed_in() const override { return is_signed_in_; }
    Player player() const override;
    void load_achievements(std::function<void(std::vector<Achievement>)> done) override;
    void report_progress(const std::string& achievement, float percent, Done done) override;
    void add_steps(const std::string& achievement, int steps, Done done) override;
    void report_score(const std::string& leaderboard, int score, Done done) override;
    void load_scores(const std::string& leaderboard, std::optional<int> first_row, int row_count,
                     std::function<void(ScorePage)> done) override;
    void show_achievements() override;
    void show_leaderboard(std::optional<std::string> leaderboard) override;
    void place_popups(ScreenEdge edge) override { popup_edge_ = edge; }
    void read_saved_game(const std::string& name, std::function<void(std::optional<std::string>)> done) override;
    void write_saved_game(const std::string& name, std::string bytes, Done done) override;

private:
    using Table = std::map<std::string, int>;

    bool is_answering() const { return behaviour_ == ServiceBehaviour::ok || behaviour_ == ServiceBehaviour::late; }
    bool is_serving() const { return is_signed_in_ && is_answering(); }
    template <class Callback, class Answer>
    void answer(Callback done, Answer result) {
        if (behaviour_ == ServiceBehaviour::silent) return;
        if (behaviour_ != ServiceBehaviour::late) return answers_.post(std::move(done), std::move(result));
        waiting_.push_back([this, done = std::move(done), result = std::move(result)] { answers_.post(done, result); });
    }
    /// Raises a record to `value` and stores it; a record that cannot be stored stays as it was.
    bool raise(Table& table, const std::string& id, int value);

    ServiceBehaviour behaviour_ = ServiceBehaviour::ok;
    std::vector<std::function<void()>> waiting_;
    AnswerQueue& answers_;
    DocumentFolder& data_;
    DocumentFolder& cloud_;
    bool is_signed_in_ = false;
    Table percents_;
    Table best_scores_;
    std::optional<Screen> screen_;
    ScreenEdge popup_edge_ = ScreenEdge::top;
};

}  // namespace engine
