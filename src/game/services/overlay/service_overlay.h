#pragma once

#include <deque>

#include "engine/storage/prefs.h"
#include "game/prelude.h"

namespace vorn {

class AdvertPlacard;
class NoticeLine;
class RecordSheet;

/// Puts on screen what a phone's own system would: adverts, the game service's records, and trouble with the save.
class ServiceOverlay : public Component {
    COMPONENT(ServiceOverlay, Component)

    Ref<AdvertPlacard> placard_template;
    Ref<RecordSheet> achievements_template;
    Ref<RecordSheet> best_score_template;
    FIELDS(placard_template, achievements_template, best_score_template)

private:
    void on_update() override;

    void show_placard();
    void show_records();
    void take_store_notices();
    /// A damaged save put right: in the lobby as a pop, in a fight as a line; at any other moment it waits.
    void tell_store_repair();
    /// That progress cannot be saved, or can be again: a line over whatever page, pop or fight is on the screen, as
    /// soon as the curtain is up, that takes no input and stops nothing. A line sent away sooner, as by a pop that
    /// opens, comes back until it has been seen for its time.
    void tell_saving();

    Ref<AdvertPlacard> placard_;
    std::deque<Prefs::Notice> repairs_;
    bool is_failing_ = false;        // as the store last said
    bool believed_failing_ = false;  // as the player last saw
    bool line_failing_ = false;      // as the line below says
    std::string saving_text_;        // of the line still to be seen; empty when there is none
    float saving_seen_ = 0.f;        // seconds on the screen so far
    Ref<NoticeLine> saving_line_;
};

}  // namespace vorn
