#pragma once

#include "game/foundation/util/ticker.h"

namespace vorn {

/// The tips of the loading curtain: one at random, then the following ones in turn.
class WallTipInfo : public Component {
    COMPONENT(WallTipInfo, Component)

    std::vector<TextTag> arr_tip_tag;
    std::vector<TextTag> arr_tip_tag_apple;  // for another platform; not read
    FIELDS(arr_tip_tag, arr_tip_tag_apple)

    /// Empty when there are no tips.
    std::string GetTipTag();

private:
    int _cur_tip = -1;
};

/// The loading curtain. One scene closes its own; the next one's shows the same tip, and opens once it could be read.
class Qd_Wall : public Component {
    COMPONENT(Qd_Wall, Component)

    ENUM(ACT, NONE, READY_OPENING, OPENING, OPENED, CLOSING, CLOSED);
    using callbackActionFinished = Callback<void()>;
    static constexpr float CLOSING_TIME = .5f;
    static constexpr float OPENING_TIME = .5f;
    static constexpr float HEIGHT = 6.f;  // that each panel travels
    static constexpr float MIN_TIP_SHOWING_TIME = 3.f;

    bool first_no_open = false;  // the scene starts uncovered
    Ref<Object> go_up, go_down;
    Ref<WallTipInfo> wall_tip_info;
    Ref<TextMesh> tm_tip, tm_loading;
    FIELDS(first_no_open, go_up, go_down, wall_tip_info, tm_tip, tm_loading)

    void init();
    void closeDownWall(callbackActionFinished finished);
    void openUpWall(callbackActionFinished finished);
    static float tip_showing_time();
    ACT act() const { return _act; }

private:
    void on_update() override;
    void begin(ACT act, float gap, callbackActionFinished finished);
    void place_panels(float gap);

    static inline double _tip_start_time = 0.;
    static inline std::string tip_tag;
    ACT _act = ACT::NONE;
    Ticker _ticker;
    callbackActionFinished _callback_func;
    bool _init_done = false;
};

}  // namespace vorn
