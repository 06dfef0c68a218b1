/*
 * Holds a number that Up and Down change, and ignores a step that comes too soon after the last
 * one taken.
 */
#include "game/ui/numbers/number_pickers.h"

#include "engine/render/renderer.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(NumericUpDown)
REGISTER_COMPONENT(NumBtn)

void NumericUpDown::Show(int number) {
    set_number(number);
    set_visible(true);
}

void NumericUpDown::Up(int delta) {
    // With updown_lifetime .15, a second step within .15 seconds is dropped, not queued.
    if (_cur_lifetime > 0.f) return;
    set_number(_cur_num + delta);
    _cur_lifetime += updown_lifetime;
}

void NumericUpDown::set_number(int number) {
    _cur_num = number;
    set_text(tmNum, std::to_string(number));
}

void NumericUpDown::set_visible(bool visible) {
    for (const Ref<Object> part : {Ref(&object()), goUp, goDown}) set_shown(part, visible);
}

}  // namespace vorn
