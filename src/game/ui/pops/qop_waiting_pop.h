#pragma once

#include "game/ui/pops/qop_pop.h"

namespace vorn {

/// Blocks all input while a service is asked. It comes and goes without a motion.
class Qop_WaitingPop : public Qop_Pop {
    COMPONENT(Qop_WaitingPop, Qop_Pop)

    Ref<TextMesh> title_text;
    FIELDS(title_text)

    KIND pop_kind() const override { return KIND::WAITING; }
    void init(Ref<Camera> camera) override;
    void resetAll() override {}
    /// Unseen from the moment it is closed: it finishes at its next run, which a pop opened over it in the same frame
    /// would put off until that pop had closed, showing the waiting panel through it all the while.
    void closeNow() override {
        _main_act = MAIN_ACT::HIDDEN_NOW;
        object().set_active(false);
    }
    void runBackKey() override {}
    float waiting_time() const { return static_cast<float>(Time::now() - _start_time); }

protected:
    void begin_opening() override;

private:
    double _start_time = 0.;
};

}  // namespace vorn
