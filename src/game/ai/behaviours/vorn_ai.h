#pragma once

#include "game/prelude.h"

namespace vorn {

/// A step of an enemy's chain of behaviours. It acts only through hooks that its owner gives it.
class VornAI : public Component {
    COMPONENT(VornAI, Component)

    ENUM(STYLE, None = -1, Patrol, Attack, TakeBreak);

    /// A time that is lengthened by a random number of steps.
    struct TimeInfo {
        float original_time = 0.f;
        int max_alpha = 0;         // the number of steps is below it
        float factor_alpha = 0.f;  // seconds of a step
        FIELDS(original_time, max_alpha, factor_alpha)

        float GetRandom() const;
    };

    /// The step to try next, and how often. The first try comes at once.
    struct LinkAIInfo {
        float check_term = 0.f;
        Ref<VornAI> next_ai;
        float _cur_time = 0.f;
        FIELDS(check_term, next_ai)

        /// True when the term has run out; the next one then starts.
        bool CheckExcuteOrNot(float delta_time);
    };

    std::optional<LinkAIInfo> link_ai;
    FIELDS(link_ai)

    virtual STYLE style() const { return STYLE::None; }
    /// Whether the step may start now.
    virtual bool CheckExcuteOrNot() = 0;
    virtual void StartNow() = 0;
    virtual void DoReset() = 0;
    /// True while the step is done or idle, which lets its link count down.
    virtual bool Run(float delta_time) = 0;

    Ref<VornAI> CheckLinkAI(float delta_time);
};

/// Runs the current step of a chain and follows its link.
class VornAIControler : public Component {
    COMPONENT(VornAIControler, Component)

    Ref<VornAI> start_ai;
    FIELDS(start_ai)

    void Run(float delta_time);
    Ref<VornAI> current() const { return _cur_ai; }

private:
    void try_start(Ref<VornAI> step);

    Ref<VornAI> _cur_ai;
};

}  // namespace vorn
