#pragma once

#include "game/prelude.h"

namespace vorn {

/// Gives the text on its object a fixed caption in the player's language.
class Caption : public Component {
    COMPONENT(Caption, Component)

    TextTag tag;
    FIELDS(tag)

private:
    void on_create() override;
};

/// Shrinks its object on a screen that is narrower than the one that it was laid out for.
class FitToScreen : public Component {
    COMPONENT(FitToScreen, Component)

    float aspect = 16.f / 9.f;  // the narrowest on which it keeps its size
    FIELDS(aspect)

private:
    void on_create() override;
};

}  // namespace vorn
