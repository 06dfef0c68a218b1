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
    // A frame round the screen: narrower than 4:3, where shrinking would leave it a band across the screen's middle,
    // it shrinks only across and keeps the height that 4:3 gives it.
    bool frames_screen = false;
    FIELDS(aspect, frames_screen)

private:
    void on_create() override;
};

/// On a window taller than wide, where a row laid out for a landscape screen no longer fits across at a size that a
/// thumb can take, enlarges its object by `grow` and moves it by `move`, in the units of the interface, once it is
/// anchored. With `widen`, a camera on the object widens its view to that many units, and any other object grows as
/// the things seen through such a camera shrink; with `shrink` as well, it shrinks by as much instead, as what is laid
/// out on an object that has grown so, and must be seen at the size of the rest of the widened view.
class TallScreen : public Component {
    COMPONENT(TallScreen, Component)

    float grow = 1.f;
    Vec3 move{};
    float widen = 0.f;
    bool shrink = false;
    FIELDS(grow, move, widen, shrink)

    static bool is_tall();
    /// How much farther a camera of the interface, 8 units high, must see to be `width` units wide.
    static float zoom_to(float width);

private:
    void on_create() override;
    void on_late_update() override;
};

}  // namespace vorn
