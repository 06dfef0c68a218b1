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
    std::string report() const { return logbook_.table(); }

private:
    /// Each answers whether it took this frame.
    bool answer_pop();
    bool follow_lesson();
    void play_lobby();
    void play_stage();

    Hands hands_;
    Fighter fighter_;
    Shopper shopper_;
    Logbook logbook_;
    RandomStream whim_;
    bool spends_ = true;
    int calm_frames_ = 0;
};

}  // namespace playtest
