#pragma once

#include "game/effects/core/stepped_effect.h"
#include "game/prelude.h"

namespace vorn {

class Blink;
class TintedAlphaBlend;
class VibrationEx;

/// Pops its elements in, one every `life_time`, each with its own `VibrationEx` and `TintedAlphaBlend`.
class Counter : public SteppedEffect {
    COMPONENT(Counter, SteppedEffect)

    std::vector<Ref<Object>> goElements;
    // By element; when empty, found on the elements at the first start or set-up, whichever comes first.
    std::vector<Ref<VibrationEx>> vib;
    std::vector<Ref<TintedAlphaBlend>> tab;
    FIELDS(goElements, vib, tab)

    void DoReset() override;

private:
    void init() override;
    bool begin() override;
    std::optional<float> step(int index) override;
    void find_element_effects();
};

/// A count-down: a "ready" element, then one element at a time, each for `life_time`.
class CounterEx : public SteppedEffect {
    COMPONENT(CounterEx, SteppedEffect)

    float ready_time = 0.f;
    Ref<BaseEffect> goReady;  // optional; stays until the next reset
    std::vector<Ref<BaseEffect>> goElements;
    FIELDS(ready_time, goReady, goElements)

    float GetTotalTime() const;
    void DoReset() override;

private:
    bool begin() override;
    std::optional<float> step(int index) override;
};

/// Shows its elements one by one over `life_time`.
class Typing : public SteppedEffect {
    COMPONENT(Typing, SteppedEffect)

    std::vector<Ref<Object>> goElements;
    FIELDS(goElements)

    void DoReset() override;

protected:
    /// Resets the effect and times `count` elements; false when there are none, or no time for them.
    bool start_typing(int count);
    int element_count() const { return static_cast<int>(goElements.size()); }

    float _tab_time = 0.f;  // seconds for each element
};

class typing_control : public Typing {
    COMPONENT(typing_control, Typing)

    int total = -1;  // how many to show; 0 or less is all
    FIELDS(total)

    int getTotal() const { return total > 0 ? total : element_count(); }
    void DoReset() override;

private:
    bool begin() override { return start_typing(getTotal()); }
    std::optional<float> step(int index) override;
};

/// Types behind a blinking cursor, keeps the text a while, and erases it from the front.
class SF_Typing : public Typing {
    COMPONENT(SF_Typing, Typing)

    ENUM(SubState, None = -1, Showing, Keeping, Disapearing);

    float keeping_time = 1.f;
    std::vector<Ref<Blink>> goCursors;  // one at each character, and perhaps one after the last
    FIELDS(keeping_time, goCursors)

    SubState sub_state() const { return _sub_state; }
    void DoReset() override;

private:
    bool begin() override;
    std::optional<float> step(int index) override;
    void move_cursor_to(int index) const;

    SubState _sub_state = SubState::None;
    int erased_ = 0;
};

}  // namespace vorn
