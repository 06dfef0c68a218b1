#pragma once

#include "game/prelude.h"

namespace vorn {

/// Something that acts at the intervals of a schedule.
class ScheduledGenerator : public Component {
    COMPONENT(ScheduledGenerator, Component)

    bool is_running = true;
    float gen_start_time = -1.f;      // negative: the first interval
    std::vector<float> gen_tick_arr;  // seconds; the last one repeats
    float min_gen_tick = -1.f;        // a floor for every interval, when above 0
    bool use_added_gen_tick = false;
    float added_gen_tick = 0.f;  // the change from one interval to the next, once the list is used up
    FIELDS(is_running, gen_start_time, gen_tick_arr, min_gen_tick, use_added_gen_tick, added_gen_tick)

    virtual void init() = 0;

    bool has_gen_tick() const { return !gen_tick_arr.empty(); }
    float getGenStartTick() { return gen_start_time >= 0.f ? gen_start_time : getGenTick(); }
    /// The next interval. Without a schedule it stops the generator, and the interval never ends.
    float getGenTick();

protected:
    /// Counts a frame off the interval while running; true once it is over.
    bool count_down();
    /// Whether a table has entries; logs when not.
    bool has_any(std::size_t count, std::string_view table) const;

    float _remain_gen_tick = 0.f;

private:
    std::size_t _gen_tick_idx = 0;
    float _apply_added_gen_tick = 0.f;
};

}  // namespace vorn
