#pragma once

#include "game/prelude.h"

namespace vorn {

class AdvertPlacard;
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
    /// In the lobby as a pop, in a fight as a line; at any other moment it waits.
    void tell_store_notice();

    Ref<AdvertPlacard> placard_;
};

}  // namespace vorn
