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

/// On a window taller than wide, where a row laid out for a landscape screen no longer fits across at a size that a
/// thumb can take, enlarges its object by `grow` and moves it by `move`, in the units of the interface, once it is
/// anchored.
class TallScreen : public Component {
    COMPONENT(TallScreen, Component)

    float grow = 1.f;
    Vec3 move{};
    FIELDS(grow, move)

    static bool is_tall();

private:
    void on_create() override;
    void on_late_update() override;
};

}  // namespace vorn
