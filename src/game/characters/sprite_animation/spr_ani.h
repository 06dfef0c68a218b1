#pragma once

#include "game/foundation/objects/w_go_ex.h"
#include "game/prelude.h"

namespace vorn {

/// Shows one image after another, each for its own time. Its holder steps it.
class SprAni : public WGoEx {
    COMPONENT(SprAni, WGoEx)

    static constexpr int NO_EVENT = -1;
    /// What a step came to: nothing, the end of a loop, or the end of the last loop.
    ENUM(ST, NONE, ONE_TIME, FINISH, DESTROY_NOW);

    struct AniFrame {
        Ref<WGo> img;  // optional; owned by the animation
        float run_tick = 0.f;
        int frame_event = NO_EVENT;
        float accumulate_tick = 0.f;  // from the start of a loop to the end of this frame
    };

    int total_run_count = -1;       // loops; 0 or less is endless
    bool finish_destroyed = false;  // the last loop ends in DESTROY_NOW instead of FINISH
    FIELDS(total_run_count, finish_destroyed)

    int cur_run_count = 0;
    float cur_run_tick = 0.f;
    std::shared_ptr<WMsg> loop_wmsg;  // both optional; posted to the message manager
    std::shared_ptr<WMsg> destroy_wmsg;

    // ---- Building: size it, fill the slots, then `make` ----
    void init();
    void setTotalFrame(int count) { _frame.assign(std::max(count, 0), {}); }
    /// False for a slot that is not there.
    bool insertFrame(int slot, Ref<WGo> image, float seconds, int event);
    static void releaseFrame(AniFrame& frame);
    /// The images are children of the object and go with it.
    void release() {}
    /// False without frames.
    bool make();

    /// The length of one loop.
    float total_run_tick() const { return _total_run_tick; }
    void startNow() { resetRun(); }
    void resetRun();
    ST run(float seconds);

private:
    ST advance(float seconds);
    void show_frame(std::size_t index);

    std::vector<AniFrame> _frame;
    std::optional<std::size_t> _cur_frame;
    float _total_run_tick = 0.f;
};

/// Takes its frames from its template and plays by itself.
class SprAniEx : public SprAni {
    COMPONENT(SprAniEx, SprAni)

    struct AniFrameEx {
        Ref<WGo> preb;
        float run_tick = 0.f;
        int frame_event = NO_EVENT;
        FIELDS(preb, run_tick, frame_event)
    };

    std::vector<AniFrameEx> ani_frame_ex;
    FIELDS(ani_frame_ex)

private:
    void on_create() override;
    void on_update() override;
};

}  // namespace vorn
