/*
 * Shows lists of elements one step at a time. `begin` prepares the elements and calls
 * `start_steps`; after that `step` handles one index per call and returns the seconds until the
 * next, or `nullopt` to end. The typing variants share `start_typing`, which must succeed first
 * because it sets the `_tab_time` that their steps return.
 */
#include "game/effects/sequences/counters.h"

#include "game/effects/core/particles.h"
#include "game/effects/tweens/blink.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/effects/tweens/vibration.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/log_cat.h"

namespace vorn {

REGISTER_COMPONENT(Counter)
REGISTER_COMPONENT(CounterEx)
REGISTER_COMPONENT(Typing)
REGISTER_COMPONENT(typing_control)
REGISTER_COMPONENT(SF_Typing)

namespace {

/// The object is shown even when its effect refuses to play.
void show_and_play(Ref<BaseEffect> effect) {
    set_shown(effect, true);
    if (effect) effect->PlayStart();
}

}  // namespace

void Counter::init() {
    find_element_effects();
    SteppedEffect::init();
}

// Elements without an effect get a null entry, so that `vib` and `tab` stay aligned with
// `goElements` by index. A list that already has entries is left alone.
void Counter::find_element_effects() {
    if (vib.empty()) {
        for (const Ref<Object> element : goElements) vib.push_back(element ? element->get<VibrationEx>() : nullptr);
    }
    if (tab.empty()) {
        for (const Ref<Object> element : goElements) {
            tab.push_back(element ? element->get_in_children<TintedAlphaBlend>(Search::include_inactive) : nullptr);
        }
    }
}

bool Counter::begin() {
    if (goElements.empty()) return false;
    // An owner may start it in the frame that made it, before its set-up.
    find_element_effects();
    start_steps();
    return true;
}

std::optional<float> Counter::step(int index) {
    // The end comes one step after the last element, which therefore gets its full `life_time`
    // too: three elements show at steps 0 to 2, and step 3 ends.
    if (!has_index(goElements, index)) return std::nullopt;
    set_shown(goElements[index], true);
    if (has_index(vib, index)) show_and_play(vib[index]);
    if (has_index(tab, index)) show_and_play(tab[index]);
    return life_time;
}

void Counter::DoReset() {
    BaseEffect::DoReset();
    hide_all(goElements);
    object().set_active(false);
}

float CounterEx::GetTotalTime() const {
    // With a `ready_time` of 1, a `life_time` of 0.5 and three elements, this is 1 + 1.5 = 2.5
    // seconds.
    return goElements.empty() ? 0.f : ready_time + life_time * static_cast<float>(goElements.size());
}

bool CounterEx::begin() {
    DoReset();
    show_and_play(goReady);
    start_steps(ready_time > 0.f ? std::optional(ready_time) : std::nullopt);
    return true;
}

std::optional<float> CounterEx::step(int index) {
    // Comes before the index check, so that the final step also hides the last element.
    hide_all(goElements);
    if (!has_index(goElements, index)) return std::nullopt;
    show_and_play(goElements[index]);
    return life_time;
}

void CounterEx::DoReset() {
    BaseEffect::DoReset();
    set_shown(goReady, false);
    hide_all(goElements);
}

void Typing::DoReset() {
    BaseEffect::DoReset();
    hide_all(goElements);
}

bool Typing::start_typing(int count) {
    DoReset();
    if (goElements.empty()) return false;
    // The check for elements comes first, so `count` is at least 1 here. Two seconds for four
    // elements give 0.5 each.
    _tab_time = life_time / static_cast<float>(count);
    if (approximately(_tab_time, 0.f)) {
        LogCat::log(fmt::format("[NEED] life_time should be more longer than now > {}", life_time));
        return false;
    }
    start_steps(_tab_time);
    return true;
}

void typing_control::DoReset() {
    Typing::DoReset();
    object().set_active(false);
}

std::optional<float> typing_control::step(int index) {
    set_shown(goElements[index], true);
    // Ends in the same step that shows the last element. With five elements, a `total` of 3 ends
    // at index 2, and a `total` of 8 ends at index 4, though each step then lasts an eighth of
    // `life_time`.
    if (index + 1 >= std::min(getTotal(), element_count())) return std::nullopt;
    return _tab_time;
}

void SF_Typing::DoReset() {
    Typing::DoReset();
    hide_all(goCursors);
    _sub_state = SubState::None;
}

bool SF_Typing::begin() {
    if (!start_typing(element_count())) return false;
    _sub_state = SubState::Showing;
    erased_ = 0;
    move_cursor_to(0);
    return true;
}

// The index runs on past the elements, and from there `_sub_state` picks the branch. With two
// elements, steps 0 and 1 show them, step 2 starts the keeping, step 3 switches to erasing, steps
// 4 and 5 erase one each, and step 6 ends. Without a `keeping_time`, step 2 switches to erasing
// directly.
std::optional<float> SF_Typing::step(int index) {
    if (index < element_count()) {
        set_shown(goElements[index], true);
        move_cursor_to(index + 1);
    } else if (_sub_state == SubState::Showing && keeping_time > 0.f) {
        _sub_state = SubState::Keeping;
        return keeping_time;
    } else if (_sub_state != SubState::Disapearing) {
        _sub_state = SubState::Disapearing;
    } else if (erased_ < element_count()) {
        set_shown(goElements[erased_++], false);
    } else {
        _sub_state = SubState::None;
        return std::nullopt;
    }
    return _tab_time;
}

void SF_Typing::move_cursor_to(int index) const {
    // An index without a cursor, as after the last character when there is no extra one, leaves
    // all cursors hidden.
    hide_all(goCursors);
    if (has_index(goCursors, index)) show_and_play(goCursors[index]);
}

}  // namespace vorn
