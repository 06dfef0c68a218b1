#pragma once

#include "game/prelude.h"

namespace vorn {

/// A springy curve for panels and numbers, stepped by its owner.
class WaterVib {
public:
    ENUM(ACT, NONE, RUN, FINISH);

    float total_run_tick = 0.f;
    float vib_scale = 0.f;
    int vib_count = 0;
    bool is_up_vib = false;        // rises from 0 and swings about 1; otherwise swings about 0
    bool is_decrease_vib = false;  // the swing dies down
    float run_tick = 0.f;
    float cur_f = 0.f;  // the output
    ACT act = ACT::NONE;

    void setVib(bool up, bool decrease, float total_seconds, int count, float scale);
    void startNow();
    /// True once the time is over.
    bool run(float seconds);

private:
    float rising_value() const;
    float fade(float progress) const { return is_decrease_vib ? 1.f - progress : 1.f; }

    float _attack_total_tick = 0.f;
    float _reduce_total_tick = 0.f;
};

}  // namespace vorn
