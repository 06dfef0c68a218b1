#pragma once

#include "game/prelude.h"

namespace vorn {

class JustBtn;

/// Shows the local advert service's placard, and goes when that is over. The waiting pop below blocks all other input.
class AdvertPlacard : public Component {
    COMPONENT(AdvertPlacard, Component)

    Ref<TextMesh> countdown;
    Ref<JustBtn> close_button;
    FIELDS(countdown, close_button)

private:
    void on_start() override;
    void on_update() override;
};

}  // namespace vorn
