#pragma once

#include "game/effects/core/refusal.h"
#include "game/prelude.h"

namespace vorn {

/// The life cycle of every small timed effect: idle, playing, stopped, completed for one frame, then finished in the
/// way that `finish_type` says. Effects run on the raw frame time, so they go on while the game is paused.
///
/// A subclass overrides `begin` and `advance`, and calls `Stop` when its pass is over.
class BaseEffect : public Component {
    COMPONENT(BaseEffect, Component)

    ENUM(State, None = -1, Playing, Stop, Completed);
    ENUM(FinishType, None, Destroyed, ActiveFalse);

    bool auto_strarting = false;  // plays by itself when the component starts
    FinishType finish_type = FinishType::None;
    float life_time = 0.f;  // seconds of one pass
    FIELDS(auto_strarting, finish_type, life_time)

    State cur_state() const { return _cur_state; }
    void set_cur_state(State state) { _cur_state = state; }
    bool is_playing() const { return _cur_state == State::Playing; }

    /// Builds the parts that the effect needs. Every start calls it first.
    virtual bool Preloading() { return true; }
    /// Plays from the beginning and shows the object. False when the effect refuses its settings.
    bool PlayStart();
    /// Plays later, with the settings that hold then. Always true.
    bool PlayStart(float delay);
    /// Ends the pass: the effect completes in its next step and finishes in the one after.
    void Stop() { _cur_state = State::Stop; }
    virtual void DoFinish();
    virtual void DoReset();

protected:
    virtual void init();
    /// Sets up a pass; false refuses the start.
    virtual bool begin() { return true; }
    /// One frame of a playing pass.
    virtual void advance(float /*seconds*/) {}
    /// Each frame after `Stop`, until it completes the effect or starts it again.
    virtual void RunStop() { _cur_state = State::Completed; }
    virtual void Run();

    void replay_or_complete(bool replay);
    /// For effects whose particles are their children and end by themselves.
    void replay_or_complete_when_childless(bool replay);

    /// These three give `begin` its result.
    bool finish_at_once();
    bool refuse(std::string_view setting, float value) const;
    bool require_life_time() const { return !approximately(life_time, 0.f) || refuse("life_time", life_time); }

    void on_start() override { init(); }

private:
    void on_update() override { Run(); }
    Routine PlayStart_Delay(float delay);

    State _cur_state = State::None;
};

/// Only shows its object, until it is stopped.
class ObjectAni : public BaseEffect {
    COMPONENT(ObjectAni, BaseEffect)
};

/// Sets the speed of the clip that its object plays.
class AniControl : public BaseEffect {
    COMPONENT(AniControl, BaseEffect)

    std::string ani;  // the clip's name
    float speed = 1.f;
    FIELDS(ani, speed)

private:
    bool begin() override;
};

}  // namespace vorn
