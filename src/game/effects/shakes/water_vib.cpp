/*
 * Computes a springy value from elapsed time, either a sine about 0 or a rise that overshoots 1
 * and settles. setVib rewinds the time and must come before a replay, since startNow leaves
 * run_tick alone.
 */
#include "game/effects/shakes/water_vib.h"

namespace vorn {

void WaterVib::setVib(bool up, bool decrease, float total_seconds, int count, float scale) {
    is_up_vib = up;
    is_decrease_vib = decrease;
    total_run_tick = total_seconds;
    vib_count = count;
    vib_scale = scale;
    act = ACT::NONE;
    run_tick = cur_f = 0.f;
    // For 3 seconds and a count of 4 the rise takes .5 and the settling 2.5.
    _attack_total_tick = total_seconds / (static_cast<float>(count) * 1.5f);
    _reduce_total_tick = total_seconds - _attack_total_tick;
}

void WaterVib::startNow() {
    cur_f = 0.f;
    act = ACT::RUN;
}

bool WaterVib::run(float seconds) {
    run_tick += seconds;
    if (run_tick >= total_run_tick) {
        act = ACT::FINISH;
        cur_f = is_up_vib ? 1.f : 0.f;
        return true;
    }
    const float progress = run_tick / total_run_tick;
    cur_f = is_up_vib ? rising_value() : std::sin(progress * static_cast<float>(vib_count) * 2.f * pi) * fade(progress);
    return false;
}

float WaterVib::rising_value() const {
    // A quarter sine up to 1 + vib_scale, exactly where the cosine below begins, so the two parts
    // join without a jump.
    if (run_tick <= _attack_total_tick) return std::sin(run_tick / _attack_total_tick * pi / 2.f) * (1.f + vib_scale);
    const float settling = std::min((run_tick - _attack_total_tick) / _reduce_total_tick, 1.f);
    return 1.f + vib_scale * std::cos(settling * static_cast<float>(vib_count - 1) * 2.f * pi) * fade(settling);
}

}  // namespace vorn
