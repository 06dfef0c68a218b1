#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Sign-in, leaderboards, achievements and saved games. Every request but the sign-in fails while signed out.
class GameService {
public:
    using Done = std::function<void(bool is_success)>;

    struct Player {
        std::string name;
        std::string id;
        bool is_underage = false;
        std::optional<int> days_since_last_play;
    };
    struct Achievement {
        std::string id;
        bool is_completed = false;
    };
    struct Score {
        std::string player_name;
        int value = 0;
    };
    struct ScorePage {
        bool is_valid = false;
        std::string leaderboard;
        std::vector<Score> scores;
        int total_count = 0;
        int next_row = 0;  ///< where the following page begins
    };
    enum class ScreenEdge { top, bottom };

    virtual ~GameService() = default;

    virtual void sign_in(Done done) = 0;
    virtual void sign_out() = 0;
    virtual bool is_signed_in() const = 0;
    virtual Player player() const = 0;

    /// A failure answers with an empty list.
    virtual void load_achievements(std::function<void(std::vector<Achievement>)> done) = 0;
    /// 100 percent completes the achievement. Progress never falls.
    virtual void report_progress(const std::string& achievement, float percent, Done done) = 0;
    virtual void add_steps(const std::string& achievement, int steps, Done done) = 0;

    /// The leaderboard keeps each player's best score.
    virtual void report_score(const std::string& leaderboard, int score, Done done) = 0;
    /// Without a first row, the page is centred on the player.
    virtual void load_scores(const std::string& leaderboard, std::optional<int> first_row, int row_count,
                             std::function<void(ScorePage)> done) = 0;

    virtual void show_achievements() = 0;
    /// Without an id, shows them all.
    virtual void show_leaderboard(std::optional<std::string> leaderboard) = 0;
    virtual void place_popups(ScreenEdge edge) = 0;

    /// A failure answers with nothing; a saved game that was never written, with zero bytes.
    virtual void read_saved_game(const std::string& name, std::function<void(std::optional<std::string>)> done) = 0;
    virtual void write_saved_game(const std::string& name, std::string bytes, Done done) = 0;
};

}  // namespace engine
