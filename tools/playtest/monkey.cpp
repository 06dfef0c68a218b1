/*
 * Turns a seeded random stream into finger and back-key input, frame by frame. The monkey
 * remembers where each finger is down, so the moves and lifts it sends match its presses, and
 * whatever is still held can be let go at the end.
 */
#include "playtest/monkey.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "playtest/buttons.h"

namespace playtest {

Vec2 Monkey::pick_spot() {
    const std::vector<Button> buttons = one_in(2) ? pressable_buttons() : std::vector<Button>();
    if (buttons.empty()) return Vec2{dice_.real(0.f, 1.f), dice_.real(0.f, 1.f)} * Screen::size();
    return buttons[dice_.integer(0, static_cast<int>(buttons.size()))].centre();
}

void Monkey::act() {
    Input::set_key(Key::back, one_in(240));
    for (int id = 0; id < std::ssize(fingers_); ++id) {
        std::optional<Vec2>& finger = fingers_[id];
        if (!finger) {
            if (one_in(id == 0 ? 10 : 150)) Input::finger_down(id, finger.emplace(pick_spot()));
        } else if (one_in(id == 0 ? 4 : 30)) {
            Input::finger_up(id);
            finger.reset();
        } else if (one_in(10)) {
            Input::finger_move(id, *finger += Vec2(dice_.in_unit_sphere()) * 120.f);
        }
    }
}

void Monkey::lift_fingers() {
    Input::set_key(Key::back, false);
    for (int id = 0; id < std::ssize(fingers_); ++id) {
        if (std::exchange(fingers_[id], std::nullopt)) Input::finger_up(id);
    }
}

}  // namespace playtest
