#pragma once

#include "playtest/bot/fighter.h"
#include "playtest/bot/logbook.h"
#include "playtest/bot/shopper.h"

namespace playtest {

/// Plays as a player does: it may read anything, and acts only through touches and the back key.
class Bot {
public:
    /// One frame of play.
    void play();
    /// One frame of only answering pops and following lessons.
    void clear_the_way();
    /// Whether a page has been taking input for a moment, with no pop or lesson in the way. Ask once a frame.
    bool is_settled();
    void lift_fingers();

    void set_spending(bool spends) { spends_ = spends; }
    void set_style(Fighter::Style style) { fighter_.style = style; }
    std::string report() const { return logbook_.table(); }
    int most_tries() const { return logbook_.most_tries(); }

private:
    /// Each answers whether it took this frame.
    bool answer_pop();
    bool follow_lesson();
    void play_lobby();
    void play_stage();
    void play_mission(VornRunner& runner);
    bool wants_to_go_home() const;
    void leave_death_page();

    Hands hands_;
    Fighter fighter_;
    Shopper shopper_;
    Logbook logbook_;
    RandomStream whim_;
    bool spends_ = true;
    bool has_asked_ = false;        // a question that it did not ask for is turned down
    bool is_led_astray_ = false;    // a lobby lesson may have opened another page
    std::string last_shopping_at_;  // the campaign's stage
    double next_weapon_change_ = 0.;
    int calm_frames_ = 0;
};

}  // namespace playtest
