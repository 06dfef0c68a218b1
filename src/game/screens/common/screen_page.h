#pragma once

#include "game/prelude.h"
#include "game/ui/root/vorn_view.h"

namespace vorn {

/// The life cycle that all pages share. A page fills in the hooks and leaves the states to this class.
class ScreenPage : public VornView {
    COMPONENT(ScreenPage, VornView)

    ENUM(ACT, NONE, OPENING, CHECK_VALID_INPUT, OPENED, CLOSING);

    void init() override;
    void openNow() override;
    void runBackKey() override {}
    void Run() override;
    /// Finishes at once.
    void closeNow(callbackClosed closed) override;

    ACT act() const { return _act; }

protected:
    /// Once a scene, on the hidden page.
    virtual void set_up() {}
    /// At each opening, on the shown page.
    virtual void refresh_on_open() {}
    /// Each frame in OPENING. By default the page then waits for the finger that opened it to lift.
    virtual void run_opening() { _act = ACT::CHECK_VALID_INPUT; }
    virtual bool is_input_clear() const;
    virtual void runOpened() {}

    /// For a page that finishes later, by calling `call_N_hideNow` itself.
    void begin_closing(callbackClosed closed);

    ACT _act = ACT::NONE;
};

}  // namespace vorn
