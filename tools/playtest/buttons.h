#pragma once

#include "game/prelude.h"

namespace playtest {

using namespace vorn;

struct Button {
    Ref<Object> object;
    Rect area;   // the part that is on screen, in pixels
    bool whole;  // none of it lies beyond the screen's edges

    Vec2 centre() const { return {area.x + area.width / 2.f, area.y + area.height / 2.f}; }
};

/// The buttons that are shown and on screen; under a pop, only the pop's own.
std::vector<Button> pressable_buttons();
std::optional<Button> find_button(std::string_view name);
std::string buttons_json();
/// What keeps the buttons shown now from being taken by a thumb: one cut by the screen's edge, one that lies over
/// another, or, where the screen's short side has room for it, one less than `least_pixels` on its short side.
std::vector<std::string> button_layout_faults(float least_pixels);

}  // namespace playtest
