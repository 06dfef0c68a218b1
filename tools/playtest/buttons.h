#pragma once

#include "game/prelude.h"

namespace playtest {

using namespace vorn;

struct Button {
    Ref<Object> object;
    Rect area;  // the part that is on screen, in pixels

    Vec2 centre() const { return {area.x + area.width / 2.f, area.y + area.height / 2.f}; }
};

/// The buttons that are shown and on screen; under a pop, only the pop's own.
std::vector<Button> pressable_buttons();
std::optional<Button> find_button(std::string_view name);
std::string buttons_json();

}  // namespace playtest
