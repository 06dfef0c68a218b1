#pragma once

#include "game/stage/runner/vorn_runner.h"

namespace playtest {

using namespace vorn;

/// How each stage went, from watching the frames that the bot plays.
class Logbook {
public:
    void watch();
    /// At most once for each scene.
    void count_defeat();

    /// Of play, pauses and pops left out.
    float seconds_in_scene() const { return seconds_in_scene_; }
    /// The same over all rooms and tries of the present stage.
    float seconds_in_stage() const { return rows_.empty() ? 0.f : rows_[row_index_].seconds; }
    /// Of any one stage, the try that is under way included.
    int most_tries() const;
    /// A Markdown table.
    std::string table() const;

private:
    struct Row {
        std::string stage;
        int level = 0;
        int hero_level = 0, weapon_level = 0;  // at the start of the last try
        int defeats = 0;
        float seconds = 0.f;
        float lives_lost = 0.f;  // hit points lost, in full bars
        int coins = 0, experience = 0, gems = 0;
    };

    Row& current_row();

    std::vector<Row> rows_;
    Ref<VornRunner> runner_;
    std::size_t row_index_ = 0;
    bool is_defeat_counted_ = false;
    float seconds_in_scene_ = 0.f;
    float last_life_ = 0.f;
    int last_coins_ = 0, last_experience_ = 0, last_gems_ = 0;
};

}  // namespace playtest
