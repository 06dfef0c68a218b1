#pragma once

#include "game/effects/core/timing.h"
#include "game/foundation/util/ticker.h"
#include "game/prelude.h"

namespace vorn {

/// The camera's quake: an offset that darts between random corners, stepped by its owner.
class EarthQuakeVib {
public:
    ENUM(ACT, NONE, VIB, FINISHED);

    Vec3 apply_vec;  // the output

    void init() { _act = ACT::NONE; }
    void setVib(float size, float seconds, int segments, bool use_y_axis);
    /// True while it quakes.
    bool run(float seconds);

private:
    void begin_segment();
    Vec3 next_corner() const;

    Ticker _ticker;
    ACT _act = ACT::NONE;
    int _total_vib_count = 0;
    int _cur_vib_count = 0;
    float _vib_scale = 0.f;
    float _vib_gap_tick = 0.f;
    Countdown _run_gap_tick;
    Vec3 _cur_vec;
    Vec3 _target_vec;
    bool _is_use_y_axis = false;
};

}  // namespace vorn
