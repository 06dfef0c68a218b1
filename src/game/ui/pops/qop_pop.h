#pragma once

#include "game/foundation/util/ticker.h"

namespace vorn {

/// The base of every pop's answer.
struct Qop_Pop_Result {
    virtual ~Qop_Pop_Result() = default;
};

/// A modal panel. It grows in, waits until every finger is up, takes input, shrinks away and then reports. Open pops
/// form one stack, of which only the top runs. A kind of pop overrides the protected hooks.
class Qop_Pop : public Component {
    COMPONENT(Qop_Pop, Component)

    ENUM(KIND, UNKNOWN = -1, WAITING, JUST_NOTICE, DIALOG, SELECT, BUY_DIALOG, GOT, MISSION, MISSION_START,
         CLOUD_DIALOG, Ending);
    ENUM(MAIN_ACT, NONE, ENLARGE, CHECK_VALID_INPUT, OPENED, DECREASE, HIDDEN_NOW);
    /// The result is null for a pop without an answer, and good for the length of the call.
    using callbackClosed = Callback<void(const Qop_Pop_Result*)>;
    static constexpr float STEP_DEPTH_VALUE = -1.f;

    static Ref<Qop_Pop> TOP_POP();
    static int NEXT_DEPTH_STEP();
    /// The local z at which a notice line lies in front of the top pop.
    static float GetToastLocalDepth();
    static void CloseAllPops();
    /// A pop that was closed under another one finishes only once it is on top again; until then it is not seen, so
    /// that one pop is read at a time.
    static void HideClosedUnderTop();

    virtual KIND pop_kind() const { return KIND::UNKNOWN; }
    virtual void init(Ref<Camera> camera) { _cam = camera; }
    /// Forgets the last use; call it before filling the pop. An override also calls this one.
    virtual void resetAll() { _callback_closed_func = nullptr; }
    /// Unless already opening or open: `begin_opening`, and onto the top of the stack.
    virtual void openNow(callbackClosed closed);
    /// Unless already closing or closed: starts to shrink.
    virtual void closeNow();
    virtual void runBackKey() { closeNow(); }
    /// One frame as the top pop.
    virtual void run();
    /// Hides the pop, takes it off the stack and reports.
    virtual void callFinishAndReset(const Qop_Pop_Result* answer);

    bool IsAlreadyOpeningOrOpened() const { return _main_act == MAIN_ACT::ENLARGE || _main_act == MAIN_ACT::OPENED; }
    bool IsAlreadyHidingOrHidden() const {
        return _main_act == MAIN_ACT::DECREASE || _main_act == MAIN_ACT::HIDDEN_NOW;
    }
    MAIN_ACT main_act() const { return _main_act; }
    /// The back key closed it, last time it was open: the one who opened it may pass the key on.
    bool was_backed_out() const { return _was_backed_out; }
    int depth_step() const { return _depth_step; }
    void changeDepthPos(int depth_step);

protected:
    virtual void begin_opening() { readyEnlarge(); }
    /// After each frame of growing or shrinking.
    virtual void on_scaled() {}
    /// On entering OPENED.
    virtual void on_opened() {}
    /// Each frame in OPENED. By default the back key calls `runBackKey`, and without it `run_input` runs.
    virtual void run_opened();
    virtual void run_input() {}
    /// What the closed callback receives.
    virtual const Qop_Pop_Result* result() const { return nullptr; }

    /// Grows the whole pop, or only `pivot_enlarge` within a pop of full size.
    void readyEnlarge(Ref<Object> pivot_enlarge = nullptr);
    void runEnlarge();
    void readyDecrease();
    void runDecrease();

    callbackClosed _callback_closed_func;
    Ref<Camera> _cam;
    MAIN_ACT _main_act = MAIN_ACT::NONE;
    Ticker _ticker;

private:
    bool _was_backed_out = false;

    /// Top first, without the pops that went with their scene.
    static std::vector<Ref<Qop_Pop>>& open_pops();

    int _depth_step = 0;
    Ref<Object> _growing;
};

}  // namespace vorn
