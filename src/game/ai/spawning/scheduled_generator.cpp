/*
 * Keeps the clock of a generator: getGenTick hands out the intervals and count_down wears the
 * current one away. count_down does not start a new interval, so it stays true until the caller
 * sets _remain_gen_tick.
 */
#include "game/ai/spawning/scheduled_generator.h"

#include <limits>

#include "game/foundation/hub/game_control.h"

namespace vorn {

REGISTER_COMPONENT(ScheduledGenerator)

float ScheduledGenerator::getGenTick() {
    if (!has_gen_tick()) {
        Log::error("[CHECK THIS] gen_tick_arr is empty, so this generator stops: <{}>", object().name());
        is_running = false;
        return std::numeric_limits<float>::infinity();
    }

    const bool is_used_up = _gen_tick_idx >= gen_tick_arr.size();
    // For {5, 3} with -0.5 added, the intervals are 5, 3, 2.5, 2. A floor of 2.2 turns the last
    // into 2.2, while the sum below it keeps falling.
    if (is_used_up && use_added_gen_tick) _apply_added_gen_tick += added_gen_tick;
    const float interval = (is_used_up ? gen_tick_arr.back() : gen_tick_arr[_gen_tick_idx++]) + _apply_added_gen_tick;
    return min_gen_tick > 0.f ? std::max(interval, min_gen_tick) : interval;
}

bool ScheduledGenerator::count_down() {
    if (!is_running) return false;
    _remain_gen_tick -= GameControl::frame_tick;
    return _remain_gen_tick <= 0.f;
}

bool ScheduledGenerator::has_any(std::size_t count, std::string_view table) const {
    if (count == 0) Log::error("[CHECK THIS] {} is empty: <{}>", table, object().name());
    return count > 0;
}

}  // namespace vorn
